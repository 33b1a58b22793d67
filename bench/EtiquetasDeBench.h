// EtiquetasDeBench.h - what the label benchmarks share: the products they print (groups, products of two grades
// each, one with a barcode), an attachment in the printer's code page for the bare side, and a port file read
// back whole.
#pragma once
#include "ComandoDireto.h"
#include <fcntl.h>
#include <firebird/Interface.h>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// 25 groups and pProdutos products, codes "00001" on, each with the grades "038" (with a barcode) and "040"
// (without), in one execute block.
inline void EtiquetasDeBench_Carregar(const std::string& arquivo, int pProdutos)
{
    using namespace Firebird;
    Bench_SemEscritaForcada(arquivo);
    IMaster* mestre = fb_get_master_interface();
    ThrowStatusWrapper status(mestre->getStatus());
    IAttachment* anexo = Anexar(status, mestre, arquivo);
    ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
    const std::string produtos =
        "execute block as\n"
        "  declare i integer = 0;\n"
        "  declare c varchar(5);\n"
        "begin\n"
        "  while (i < 25) do begin\n"
        "    insert into GRUP01 (GRUPO, TITULO) values (lpad(:i + 1, 3, '0'), 'VESTUÁRIO ' || (:i + 1));\n"
        "    i = i + 1;\n"
        "  end\n"
        "  i = 0;\n"
        "  while (i < " + std::to_string(pProdutos) + ") do begin\n"
        "    c = lpad(:i + 1, 5, '0');\n"
        "    insert into PROD01 (CODPROD, DESCR, REFE, GRUPO, VENDA)\n"
        "      values (:c, 'CAMISETA ALGODÃO GOLA V ' || :c || ' AZUL MARINHO', 'RF-' || mod(:i, 700),\n"
        "        lpad(mod(:i, 25) + 1, 3, '0'), 19.9 + mod(:i, 2000) * 1.37);\n"
        "    insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values (:c, '038', '789' || lpad(:i, 9, '0') || '5');\n"
        "    insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values (:c, '040', '');\n"
        "    i = i + 1;\n"
        "  end\n"
        "end";
    anexo->execute(&status, tr, 0, produtos.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
    tr->commit(&status);
    anexo->detach(&status);
    status.dispose();
}

// An attachment whose texts come in the printer's code page, as the bare side writes them unchanged.
// A non-negative amount of cents as "1.234,50", the plain loop's price text.
inline void EtiquetasDeBench_Centavos(std::string& s, int64_t centavos)
{
    const std::string inteiro = std::to_string(centavos / 100);
    for (size_t i = 0; i < inteiro.size(); ++i) {
        if (i && (inteiro.size() - i) % 3 == 0)
            s += '.';
        s += inteiro[i];
    }
    s += ',';
    s += char('0' + centavos % 100 / 10);
    s += char('0' + centavos % 10);
}

inline Firebird::IAttachment* EtiquetasDeBench_AnexarWin1252(Firebird::ThrowStatusWrapper& status,
                                                             Firebird::IMaster* mestre, const std::string& arquivo)
{
    using namespace Firebird;
    IXpbBuilder* dpb = mestre->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&status, isc_dpb_user_name, "SYSDBA");
    dpb->insertString(&status, isc_dpb_lc_ctype, "WIN1252");
    dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
    IAttachment* anexo = mestre->getDispatcher()->attachDatabase(&status, arquivo.c_str(),
                                                                 dpb->getBufferLength(&status), dpb->getBuffer(&status));
    dpb->dispose();
    return anexo;
}

// The bytes of a port file as written.
inline std::string EtiquetasDeBench_Ler(const std::string& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Where each column of an output message lies, read in place: a text as pointer and length (empty for null), a
// scaled integer as it is (0 for null).
struct EtiquetasDeBench_Colunas {
    std::vector<unsigned> deslocamento, nulo;

    EtiquetasDeBench_Colunas(Firebird::ThrowStatusWrapper& status, Firebird::IMessageMetadata* saida)
    {
        const unsigned n = saida->getCount(&status);
        for (unsigned i = 0; i < n; ++i) {
            deslocamento.push_back(saida->getOffset(&status, i));
            nulo.push_back(saida->getNullOffset(&status, i));
        }
    }
    void Texto(const unsigned char* m, unsigned i, const char*& p, size_t& n) const
    {
        if (*reinterpret_cast<const int16_t*>(m + nulo[i])) {
            p = "";
            n = 0;
            return;
        }
        uint16_t t;
        std::memcpy(&t, m + deslocamento[i], sizeof t);
        p = reinterpret_cast<const char*>(m + deslocamento[i] + sizeof t);
        n = t;
    }
    int64_t Inteiro(const unsigned char* m, unsigned i) const
    {
        int64_t v = 0;
        if (!*reinterpret_cast<const int16_t*>(m + nulo[i]))
            std::memcpy(&v, m + deslocamento[i], sizeof v);
        return v;
    }
};

// The whole stream written to a new port file with one write(2); false when it did not all go.
inline bool EtiquetasDeBench_Gravar(const std::string& porta, const std::string& s)
{
    const int fd = ::open(porta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool ok = fd >= 0 && ::write(fd, s.data(), s.size()) == ssize_t(s.size());
    if (fd >= 0)
        ::close(fd);
    return ok;
}
