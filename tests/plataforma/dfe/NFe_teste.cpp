#include "NotasDeTeste.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/NFe.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace dfe;

std::string Pasta()
{
    static QTemporaryDir pasta;
    return pasta.path().toStdString();
}

TEST(NFe_GerarXml, RascunhoValidoPeloEsquema)
{
    TNFe nfe = NotaDeTeste_NFe();
    const std::string xml = NFe_GerarXml(nfe);
    std::cerr << xml << "\n";
    CertificadoA1Falso cert(Pasta(), "senha", "12345678000195", 86400, true);
    TAssinador a(cert.Bytes(), "senha");
    const std::string assinado = a.Assinar(xml);
    std::cerr << assinado << "\n";
    EXPECT_EQ(EsquemaNFe_Validar(Pasta(), "nfe_v4.00.xsd", assinado), "");
    std::string motivo;
    EXPECT_TRUE(Assinatura_Verificar(assinado, motivo)) << motivo;
}

} // namespace
