#include "esquema/FiscalDemo.h"
#include "esquema/Script.h"
#include <memory>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace esquema {

namespace {

template <typename T, void (*Liberar)(T*)>
struct Liberador {
    void operator()(T* p) const { Liberar(p); }
};
using Chave = std::unique_ptr<EVP_PKEY, Liberador<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Liberador<X509, X509_free>>;
using Pkcs12 = std::unique_ptr<PKCS12, Liberador<PKCS12, PKCS12_free>>;

std::string SerieHex(X509* cert)
{
    std::string s;
    if (BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get_serialNumber(cert), nullptr)) {
        if (char* hex = BN_bn2hex(bn)) {
            s = hex;
            OPENSSL_free(hex);
        }
        BN_free(bn);
    }
    return s;
}

struct Emitido {
    std::string pfx, serie, titular;
};

Emitido Emitir(const std::string& razao, const std::string& cnpj, const std::string& senha, int dias)
{
    Chave chave(EVP_RSA_gen(2048));
    Cert cert(X509_new());
    if (!chave || !cert)
        throw EEsquema("the demo certificate's key cannot be made");
    X509_set_version(cert.get(), 2);
    // A random serial of 64 bits, positive.
    unsigned char bytes[8];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw EEsquema("no random source for the demo certificate");
    bytes[0] &= 0x7f;
    bytes[0] |= 0x10;
    BIGNUM* bn = BN_bin2bn(bytes, sizeof bytes, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), long(dias) * 86400);
    X509_set_pubkey(cert.get(), chave.get());
    const std::string titular = razao + ":" + cnpj;
    X509_NAME* nome = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(nome, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("BR"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(nome, "O", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>("CERTIFICADO DE TESTE - SEM VALOR"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(titular.c_str()), -1,
                               -1, 0);
    X509_set_issuer_name(cert.get(), nome);
    if (X509_sign(cert.get(), chave.get(), EVP_sha256()) <= 0)
        throw EEsquema("the demo certificate cannot be signed");
    Pkcs12 p12(PKCS12_create(senha.c_str(), "demo", chave.get(), cert.get(), nullptr, 0, 0, 0, 0, 0));
    if (!p12)
        throw EEsquema("the demo certificate cannot be sealed");
    unsigned char* der = nullptr;
    const int n = i2d_PKCS12(p12.get(), &der);
    if (n <= 0)
        throw EEsquema("the demo certificate cannot be written");
    Emitido e{std::string(reinterpret_cast<char*>(der), size_t(n)), SerieHex(cert.get()), titular};
    OPENSSL_free(der);
    return e;
}

void GravarParametro(TIBCTransaction& tr, const std::string& loja, const std::string& nome, const std::string& valor)
{
    TIBCSQL apagar(tr);
    apagar.SQL("delete from LOJA01_MODULO where CODLOJA = :CODLOJA and MODULO starting with :PREFIXO");
    apagar.ParamByName("CODLOJA").AsString(loja);
    apagar.ParamByName("PREFIXO").AsString("[" + nome + "|");
    apagar.ExecSQL();
    TIBCSQL inserir(tr);
    // The parameter's name marks the value secret for any log of the statement.
    inserir.SQL("insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values (:CODLOJA, :MODULO_SECRETO, 'S')");
    inserir.ParamByName("CODLOJA").AsString(loja);
    inserir.ParamByName("MODULO_SECRETO").AsString("[" + nome + "|" + valor + "]");
    inserir.ExecSQL();
}

} // namespace

std::string FiscalDemo_Certificado(const std::string& razao, const std::string& cnpj, const std::string& senha,
                                   int dias)
{
    return Emitir(razao, cnpj, senha, dias).pfx;
}

std::string FiscalDemo_Segredo(size_t tamanho)
{
    static const std::string alfabeto = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // 32: every byte's low bits are fair
    std::string s;
    while (s.size() < tamanho) {
        unsigned char b[32];
        if (RAND_bytes(b, sizeof b) != 1)
            throw EEsquema("no random source for the demo secrets");
        for (unsigned char c : b)
            if (s.size() < tamanho)
                s += alfabeto[c % alfabeto.size()];
    }
    return s;
}

std::vector<std::string> FiscalDemo_Gravar(TIBCConnection& c)
{
    TIBCTransaction tr(c);
    tr.DefaultCloseAction(taRollback);
    struct Loja {
        std::string codigo, razao, cnpj;
    };
    std::vector<Loja> lojas;
    {
        // A schema without the stores' certificate (a partial source tree) gets nothing.
        TIBCQuery t(tr);
        t.SQL("select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'LOJA01' and "
              "RDB$FIELD_NAME = 'NFECERT_ARQUIVO'");
        t.Open();
        if (t.Eof())
            return {};
    }
    {
        TIBCQuery q(tr);
        q.SQL("select CODLOJA, RAZAO_SOCIAL, CNPJ from LOJA01 where NFECERT_ARQUIVO is null and "
              "char_length(coalesce(CNPJ, '')) = 14 order by CODLOJA");
        q.Open();
        for (; !q.Eof(); q.Next())
            lojas.push_back({q.FieldByName("CODLOJA").AsString(), q.FieldByName("RAZAO_SOCIAL").AsString(),
                             q.FieldByName("CNPJ").AsString()});
    }
    std::vector<std::string> feitas;
    for (const Loja& l : lojas) {
        const std::string senha = FiscalDemo_Segredo(16);
        const Emitido e = Emitir(l.razao.empty() ? "LOJA DE DEMONSTRACAO" : l.razao, l.cnpj, senha, 3650);
        TIBCSQL cmd(tr);
        cmd.SQL("update LOJA01 set NFECERT_ARQUIVO = :ARQUIVO, NFECERT_NUMSERIE = :SERIE, NFECERT_SUBJECTNAME = "
                ":TITULAR where CODLOJA = :CODLOJA");
        cmd.ParamByName("ARQUIVO").AsBlob(e.pfx);
        cmd.ParamByName("SERIE").AsString(e.serie);
        cmd.ParamByName("TITULAR").AsString(e.titular);
        cmd.ParamByName("CODLOJA").AsString(l.codigo);
        cmd.ExecSQL();
        GravarParametro(tr, l.codigo, "NFeCert_Senha", senha);
        GravarParametro(tr, l.codigo, "NFCeIdToken", "000001");
        GravarParametro(tr, l.codigo, "NFCeToken", FiscalDemo_Segredo(36));
        feitas.push_back(l.codigo);
    }
    tr.Commit();
    return feitas;
}

} // namespace esquema
