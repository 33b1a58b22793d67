#include "fakes/EsquemasNFe.h"
#include "nfeadm/MDFeAdmDeTeste.h"
#include "nfeadm/bibliotecaACBrMDFe.h"
#include "plataforma/dfe/ServicosNFe.h"
#include <gtest/gtest.h>
#include <string>

namespace bibliotecaACBrMDFe_Consulta_teste {

using namespace nfeadm;
using M = AutoridadeMDFeFalsa;

class ConsultaMDFe : public MDFeAdmDeTeste {};

// A send left without an answer is asked for by its key: an authorised answer stores the protocol and keeps the
// manifest; any other leaves the row as it was.
TEST_F(ConsultaMDFe, ManifestoSemRespostaConsultadoPelaChave)
{
    const struct { int cStat; TMDFeConsultaResultado esperado; } casos[] = {
        {100, TMDFeConsultaResultado::Autorizado}, {217, TMDFeConsultaResultado::NaoAutorizado}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cStat);
        autoridade.ResponderConsulta(c.cStat);
        const int id = Gravar(Como::SemResposta);
        const std::string chave = dfe::MDFe_Chave(mdfe.Manifestos[0].MDFe);
        const std::string assinado = Linha(id, "XML");
        ASSERT_TRUE(MDFe_Ini(nullptr, mdfe, &damdfe, 0, "01"));
        TMDFeSituacao s;
        EXPECT_EQ(MDFe_ConsultarGravar(mdfe, id, &s), c.esperado);
        EXPECT_EQ(s.cStat, c.cStat);

        const std::string pedido = autoridade.Consultas().back();
        EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "consSitMDFe_v3.00.xsd", pedido, "mdfe-3.00"), "");
        EXPECT_EQ(AutoridadeFiscalFalsa::Campo(pedido, "chMDFe"), chave);
        EXPECT_EQ(AutoridadeFiscalFalsa::Campo(pedido, "tpAmb"), "2");

        if (c.cStat == 100) {
            EXPECT_EQ(Linha(id, "NSEQ, XMLSTATUS"), "2|100 - Autorizado o uso do MDF-e");
            const std::string dest = Linha(id, "XMLDEST");
            EXPECT_EQ(Linha(id, "XML"), dest);
            EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "procMDFe_v3.00.xsd", dest, "mdfe-3.00"), "");
            // The stored manifest is the one signed, now with its protocol: events can be built on it.
            TACBrMDFe outro;
            outro.Manifestos.LoadFromString(dest);
            EXPECT_EQ(outro.Manifestos[0].MDFe.procMDFe.nProt, M::cProtocolo);
            EXPECT_EQ(outro.Manifestos[0].XMLAssinado, dfe::MDFe_ElementoMDFe(assinado));
            std::string motivo;
            EXPECT_TRUE(dfe::Assinatura_Verificar(outro.Manifestos[0].XMLAssinado, motivo)) << motivo;
        } else {
            EXPECT_EQ(Linha(id, "NSEQ, XMLSTATUS, XMLDEST"), "2||");
            EXPECT_EQ(Linha(id, "XML"), assinado);
        }
    }
}

// Only a status-2 row without its answer is asked for; a saved-only or authorised row is answered from the row.
TEST_F(ConsultaMDFe, LinhasQueNaoPrecisamDeConsultaNaoVaoAAutoridade)
{
    const int salvo = Gravar(Como::Salvo, "000007");
    const int autorizado = Gravar(Como::Autorizado, "000008");
    ASSERT_TRUE(MDFe_Ini(nullptr, mdfe, &damdfe, 0, "01"));
    EXPECT_EQ(MDFe_ConsultarGravar(mdfe, salvo), TMDFeConsultaResultado::NaoEnviado);
    EXPECT_EQ(MDFe_ConsultarGravar(mdfe, autorizado), TMDFeConsultaResultado::Autorizado);
    EXPECT_EQ(MDFe_ConsultarGravar(mdfe, 999999), TMDFeConsultaResultado::NaoEnviado);
    EXPECT_TRUE(autoridade.Consultas().empty());
}

// No answer, an answer about the service rather than the manifest, or a bad key: an error, nothing written, so
// that nobody deletes or renumbers a manifest that may be authorised.
TEST_F(ConsultaMDFe, SemSituacaoDoManifestoNadaGravaENadaLibera)
{
    const int id = Gravar(Como::SemResposta);
    ASSERT_TRUE(MDFe_Ini(nullptr, mdfe, &damdfe, 0, "01"));
    for (int cStat : {108, 656}) {
        SCOPED_TRACE(cStat);
        autoridade.ResponderConsulta(cStat);
        EXPECT_THROW(MDFe_ConsultarGravar(mdfe, id), dfe::EServicoNFe);
    }
    autoridade.Derrubar(M::cConsulta);
    EXPECT_THROW(MDFe_ConsultarGravar(mdfe, id), dfe::EServicoNFe);
    EXPECT_EQ(Linha(id, "NSEQ, XMLDEST, XMLSTATUS"), "2||");

    for (const char* chave : {"", "3526121234567800019558001000000042100000004", "3526121234567800019558001000000042100000004X"})
        EXPECT_THROW(MDFe_ConsultarChave(mdfe, chave), dfe::ENFe) << chave;

    // A station without the service's address is told so.
    CadastroEstadual_Configurar("NFeWebServ_MDFeConsulta", "");
    TACBrMDFe semEndereco;
    ASSERT_TRUE(MDFe_Ini(nullptr, semEndereco, nullptr, 0, "01"));
    EXPECT_THROW(MDFe_ConsultarChave(semEndereco, std::string(44, '1')), dfe::EServicoNFe);
}

} // namespace bibliotecaACBrMDFe_Consulta_teste
