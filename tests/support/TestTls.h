#pragma once
// A certificate authority of the test program's own, made when first asked for: its certificate,
// and a certificate it signs for the local test servers (127.0.0.1 and localhost, valid from an
// hour ago for three days), written as PEM files into a folder that lasts as long as the program.
// A client made to trust caFile alone then talks to the servers with its checks on, and nothing
// the machine trusts (nor any file kept in the repository) takes part.
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/TempFolder.h"

namespace zub::test {

struct SslCtxFree {
  void operator()(SSL_CTX* ctx) const { SSL_CTX_free(ctx); }
};
using SslCtxPtr = std::unique_ptr<SSL_CTX, SslCtxFree>;

class TestTls {
 public:
  static const TestTls& instance() {
    static const TestTls tls;
    return tls;
  }
  TestTls(const TestTls&) = delete;
  TestTls& operator=(const TestTls&) = delete;

  std::string caFile;    // the authority's certificate: the only one a test client trusts
  std::string certFile;  // the servers' certificate, signed by the authority
  std::string keyFile;   // the servers' private key

  // A server's context with the certificate and key. ALPN offers "http/1.1", and "h2" before it
  // when asked to; a client that offers neither goes on without ALPN.
  SslCtxPtr serverContext(bool offerH2) const {
    SslCtxPtr ctx(SSL_CTX_new(TLS_server_method()));
    if (!ctx || SSL_CTX_use_certificate_file(ctx.get(), certFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx.get(), keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
      fail("server context");
    SSL_CTX_set_alpn_select_cb(ctx.get(), offerH2 ? &selectProtocol<true> : &selectProtocol<false>, nullptr);
    return ctx;
  }

 private:
  struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  };
  struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
  };
  using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
  using Cert = std::unique_ptr<X509, CertFree>;

  TestTls() {
    const Key caKey(EVP_EC_gen("P-256"));
    const Key serverKey(EVP_EC_gen("P-256"));
    if (!caKey || !serverKey) fail("key");
    const Cert ca = makeCert(caKey.get(), "Zub!words test authority", nullptr, caKey.get(),
                             {{NID_basic_constraints, "critical,CA:TRUE"},
                              {NID_key_usage, "critical,keyCertSign,cRLSign"},
                              {NID_subject_key_identifier, "hash"}});
    const Cert server = makeCert(serverKey.get(), "localhost", ca.get(), caKey.get(),
                                 {{NID_basic_constraints, "critical,CA:FALSE"},
                                  {NID_key_usage, "critical,digitalSignature,keyEncipherment"},
                                  {NID_ext_key_usage, "serverAuth"},
                                  {NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                  {NID_subject_key_identifier, "hash"},
                                  {NID_authority_key_identifier, "keyid:always"}});
    caFile = (folder_ / "ca.pem").string();
    certFile = (folder_ / "server-cert.pem").string();
    keyFile = (folder_ / "server-key.pem").string();
    writePem(caFile, [&](BIO* out) { return PEM_write_bio_X509(out, ca.get()); });
    writePem(certFile, [&](BIO* out) { return PEM_write_bio_X509(out, server.get()); });
    writePem(keyFile, [&](BIO* out) {
      return PEM_write_bio_PrivateKey(out, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
  }

  struct Extension {
    int nid;
    const char* value;
  };

  // A certificate for `key` named `name`, signed by issuerKey; a null issuer signs it itself.
  static Cert makeCert(EVP_PKEY* key, const char* name, X509* issuer, EVP_PKEY* issuerKey,
                       std::initializer_list<Extension> extensions) {
    Cert cert(X509_new());
    std::uint64_t serial = 0;
    if (!cert || RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) != 1) fail("certificate");
    X509_set_version(cert.get(), X509_VERSION_3);
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(cert.get()), serial >> 1);  // positive
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60L * 60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3L * 24 * 60 * 60);
    X509_set_pubkey(cert.get(), key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    X509_set_issuer_name(cert.get(), X509_get_subject_name(issuer ? issuer : cert.get()));
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer ? issuer : cert.get(), cert.get(), nullptr, nullptr, 0);
    for (const Extension& e : extensions) {
      X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, e.nid, e.value);
      const bool added = ext && X509_add_ext(cert.get(), ext, -1) == 1;
      X509_EXTENSION_free(ext);
      if (!added) fail("certificate extension");
    }
    if (X509_sign(cert.get(), issuerKey, EVP_sha256()) <= 0) fail("signature");
    return cert;
  }

  template <class Write>
  static void writePem(const std::string& path, Write write) {
    BIO* out = BIO_new_file(path.c_str(), "w");
    const bool written = out && write(out) == 1;
    BIO_free(out);
    if (!written) fail(path);
  }

  template <bool offerH2>
  static int selectProtocol(SSL*, const unsigned char** out, unsigned char* outLength, const unsigned char* in,
                            unsigned int inLength, void*) {
    static const unsigned char withH2[] = "\x02h2\x08http/1.1";
    static const unsigned char withoutH2[] = "\x08http/1.1";
    const unsigned char* ours = offerH2 ? withH2 : withoutH2;
    const unsigned int oursLength = offerH2 ? sizeof withH2 - 1 : sizeof withoutH2 - 1;
    unsigned char* chosen = nullptr;
    if (SSL_select_next_proto(&chosen, outLength, ours, oursLength, in, inLength) != OPENSSL_NPN_NEGOTIATED)
      return SSL_TLSEXT_ERR_NOACK;
    *out = chosen;
    return SSL_TLSEXT_ERR_OK;
  }

  [[noreturn]] static void fail(const std::string& what) {
    char reason[256] = "";
    ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
    throw std::runtime_error("test TLS: " + what + ": " + reason);
  }

  TempFolder folder_;
};

}  // namespace zub::test
