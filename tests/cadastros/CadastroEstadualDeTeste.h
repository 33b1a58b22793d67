// CadastroEstadualDeTeste.h - the station's store 01 with its A1 certificate in the database (store 02 without
// one), the state tax authority's register on loopback and the general states list (SP, RJ), for the tests of
// what asks the taxpayer register.
#pragma once
#include "fakes/AutoridadeFiscalFalsa.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/windows/Registro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The certificate is created with this password and store 01's setting holds the same one. If the
// two differed, the certificate could not be opened.
inline constexpr const char* kCadastroEstadual_Senha = "segredo-teste-a1";

// Writes one text value under the station's registry key, creating the key if it is absent. A
// failed ASSERT_TRUE returns from this function only, so the caller carries on with the value
// unwritten.
inline void CadastroEstadual_Configurar(const std::string& nome, const std::string& valor)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
    reg.WriteString(nome, valor);
    reg.CloseKey();
}

class CadastroEstadualDeTeste {
public:
    CadastroEstadualDeTeste(MestreDeTeste& mestre, const std::string& pasta)
        : certificado(pasta, kCadastroEstadual_Senha, "12345678000195")
    {
        std::string hex;
        // Turns each byte into two hexadecimal digits for the x'...' literal below: 0x3C gives 3
        // from the high half and C from the low half. The unsigned type keeps the index between 0
        // and 15.
        for (unsigned char c : certificado.Bytes()) {
            const char* d = "0123456789ABCDEF";
            hex += d[c >> 4];
            hex += d[c & 15];
        }
        mestre.Escrever("insert into LOJA01 (CODLOJA, CNPJ, UF, NFECERT_ARQUIVO) values ('01', '12.345.678/0001-95', "
                        "'SP', x'" + hex + "')");
        mestre.Escrever("insert into LOJA01 (CODLOJA, CNPJ, UF) values ('02', '11222333000181', 'SP')");
        shell::vCfg_LOJA = "01";
        // Index 1 is store 01 and index 2 store 02. One CNPJ is punctuated and the other is digits
        // only, the same as in the LOJA01 rows.
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
        shell::vLoja01_CNPJ[2] = "11222333000181";
        shell::vLoja01_UF[1] = "SP";
        shell::vLoja01_UF[2] = "SP";
        shell::vLojaPar_NFeCert_Senha[1] = kCadastroEstadual_Senha;
        shell::vLojaMod_UtilizarNFe_Acbr = true;
        // The server already exists at this point: autoridade is declared before the other
        // members, so it is constructed first and its address is known.
        CadastroEstadual_Configurar("ConsultaCadastro_Endereco", autoridade.Url("/ws/cadconsultacadastro4.asmx"));
        CadastroEstadual_Configurar("Web_CertificadosCA", autoridade.Certificado());
        gerais.reset(NovoForm<shell::TDmMasterCadGerais>(nullptr));
        // The global only borrows the object that gerais owns.
        shell::DmMasterCadGerais = gerais.get();
        for (const auto& [codigo, uf] : {std::pair{"35", "SP"}, std::pair{"33", "RJ"}}) {
            gerais->CdsUF.Append();
            gerais->CdsUF.FieldByName("UF_COD_IBGE").AsString(codigo);
            gerais->CdsUF.FieldByName("UF").AsString(uf);
            gerais->CdsUF.Post();
        }
    }
    // The body runs before the members are destroyed, so the global is null before the object it
    // pointed to is gone.
    ~CadastroEstadualDeTeste() { shell::DmMasterCadGerais = nullptr; }
    CadastroEstadualDeTeste(const CadastroEstadualDeTeste&) = delete;
    CadastroEstadualDeTeste& operator=(const CadastroEstadualDeTeste&) = delete;

    AutoridadeFiscalFalsa autoridade;
    CertificadoA1Falso certificado;
    std::unique_ptr<shell::TDmMasterCadGerais> gerais;
};

// A retConsCad of the register: the status, its reason and the entries.
inline std::string CadastroEstadual_Retorno(const std::string& cStat, const std::string& xMotivo,
                                            const std::string& infCad)
{
    // The arguments are pasted in unescaped: xMotivo must not contain raw markup characters, and
    // infCad must be complete XML elements or empty. The state and CNPJ in the reply are fixed,
    // whatever was asked.
    return "<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons><verAplic>SP_NFE_PL_009"
           "</verAplic><cStat>" + cStat + "</cStat><xMotivo>" + xMotivo +
           "</xMotivo><UF>SP</UF><CNPJ>12345678000195</CNPJ><dhCons>2026-03-14T09:05:07-03:00</dhCons><cUF>35</cUF>" +
           infCad + "</infCons></retConsCad>";
}
