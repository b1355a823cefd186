#pragma once

namespace quillon {

/// For servers of tests on this computer. No secret: nobody trusts it but a test that says so.
inline constexpr const char* testKey = R"(
-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgkR/RE9VJOnwwS+LW
b2LeBRKfRIz3nKlitZArGabkw7WhRANCAASnXyaG+DSdDHw5+Jb9oTG722b2uoeU
Dgs6R8i2khvyLtEXrT/ZR0u1bx5GYtSOeZX2i7lA6n9LlkcoW7f8VLO1
-----END PRIVATE KEY-----
)";

inline constexpr const char* testCertificate = R"(
-----BEGIN CERTIFICATE-----
MIIBeTCCASCgAwIBAgIUb7yb7p04Ny7nGkWc8L+rqmBs6nkwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTIwMDEwMTAwMDAwMFoYDzIxMjAwMTAx
MDAwMDAwWjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAASnXyaG+DSdDHw5+Jb9oTG722b2uoeUDgs6R8i2khvyLtEXrT/ZR0u1
bx5GYtSOeZX2i7lA6n9LlkcoW7f8VLO1o04wTDAPBgNVHRMBAf8EBTADAQH/MBoG
A1UdEQQTMBGCCWxvY2FsaG9zdIcEfwAAATAdBgNVHQ4EFgQUjxCqCxhPGDO5jhwp
xQIWjs+umR8wCgYIKoZIzj0EAwIDRwAwRAIgRrumLEhm5UnUGsfCfvZLDOe6XBm+
4WtaDRWZTWve+UICICr7R6WHMYjsQWljtD5YtDX9rF0z1LHbG8DSMkfgFkpj
-----END CERTIFICATE-----
)";

} // namespace quillon
