#include "tests/engine/net/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace engine::test {

namespace {
struct Free {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  void operator()(X509* cert) const { X509_free(cert); }
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (!extension) return false;
  const bool added = X509_add_ext(cert, extension, -1) == 1;
  X509_EXTENSION_free(extension);
  return added;
}

std::unique_ptr<X509, Free> SignedCertificate(EVP_PKEY* key) {
  std::unique_ptr<X509, Free> cert(X509_new());
  if (!cert) return nullptr;
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(cert.get(), name);
  const bool extended = AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") &&
                        AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") &&
                        AddExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  if (!extended || X509_sign(cert.get(), key, EVP_sha256()) == 0) return nullptr;
  return cert;
}
}  // namespace

std::optional<TlsFiles> WriteSelfSignedCertificate(const std::string& folder) {
  std::unique_ptr<EVP_PKEY, Free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  if (!key) return std::nullopt;
  auto cert = SignedCertificate(key.get());
  if (!cert) return std::nullopt;
  TlsFiles files{folder + "/cert.pem", folder + "/key.pem"};
  std::unique_ptr<std::FILE, Free> certFile(std::fopen(files.certificate.c_str(), "w"));
  std::unique_ptr<std::FILE, Free> keyFile(std::fopen(files.key.c_str(), "w"));
  if (!certFile || !keyFile) return std::nullopt;
  if (PEM_write_X509(certFile.get(), cert.get()) != 1) return std::nullopt;
  if (PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
    return std::nullopt;
  }
  return files;
}

}  // namespace engine::test
