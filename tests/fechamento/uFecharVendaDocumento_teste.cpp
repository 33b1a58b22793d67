// uFecharVendaDocumento_teste.cpp
#include "fechamento/uFecharVendaDocumento.h"
#include <gtest/gtest.h>

using namespace fechamento;

// The closing keeps the number drawn for its NFC-e as the sale's document number; the NF-e of a company customer
// is numbered by the notes and leaves the sale's number alone.
TEST(FecharVendaNFCe_Respostas, SoONumeroDaNFCeEOdaVenda)
{
    const struct { bool nfe; const char* numero; const char* esperado; } casos[] = {
        {false, "815", "815"},
        {true, "815", "anterior"},
        {false, "", "anterior"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        TNFCeEmissao e;
        e.NFe = c.nfe;
        e.Numero = c.numero;
        e.ArqDFePdf = "/tmp/x.pdf";
        e.NFeChave = "35260112345678000195650010000008151000008150";
        std::string numero = "anterior", pdf, chave;
        FecharVendaNFCe_Respostas(e, numero, pdf, chave);
        EXPECT_EQ(numero, c.esperado);
        EXPECT_EQ(pdf, e.ArqDFePdf);
        EXPECT_EQ(chave, e.NFeChave);
    }
}
