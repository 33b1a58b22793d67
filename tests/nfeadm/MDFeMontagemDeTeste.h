// MDFeMontagemDeTeste.h - the MDF-e fixture with the store's counters, the states and municipalities of the
// documents' participants, and documents of the store stored as the NF-e closing leaves them: what the cargo-manifest
// assembly searches.
#pragma once
#include "core/bibliotecaDBComandos.h"
#include "fiscal/uDmEcf.h"
#include "nfeadm/MDFeAdmDeTeste.h"
#include "shell/uSessao.h"
#include <cstdio>
#include <memory>
#include <string>

// Store 01 of SP on the fake authority (the MDF-e fixture), with its counters, the states and municipalities of
// the documents' participants, and documents of the store built as the NF-e closing leaves them.
class MDFeMontagemDeTeste : public MDFeAdmDeTeste {
protected:
    // Runs the base SetUp first, since mestre, the certificate and the fake services come from it
    // and the inserts below go through mestre. The module is made after vCfg_LOJA, vCfg_LojaNum
    // and vDataHoje are set.
    void SetUp() override
    {
        MDFeAdmDeTeste::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // The fixture owns the module and the global DmEcf only borrows it, so both have to be
        // handled together here and in TearDown.
        ecf.reset(NovoForm<fiscal::TDmEcf>(nullptr));
        fiscal::DmEcf = ecf.get();
        // The seeds use "update or insert ... matching", so a code that is already there is
        // updated instead of breaking on a duplicate, and columns not listed keep their values.
        for (const char* uf : {"('35', 'SP')", "('33', 'RJ')"})
            mestre->Escrever(std::string("update or insert into CAD_UF (UF_COD_IBGE, UF) values ") + uf +
                             " matching (UF_COD_IBGE)");
        for (const char* c : {"('3509502', '35', 'CAMPINAS')", "('3550308', '35', 'SÃO PAULO')",
                              "('3304557', '33', 'RIO DE JANEIRO')"})
            mestre->Escrever(std::string("update or insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, "
                                         "NOME_MUNICIPIO) values ") + c + " matching (MUNICIPIO_COD_IBGE)");
        // Store 01 is in SP and store 02 in RJ, so a transfer between them crosses a state border.
        for (const char* l : {"('01', 'LOJA DE TESTE LTDA', '35', '3550308')", "('02', 'LOJA DOIS LTDA', '33', '3304557')"})
            mestre->Escrever(std::string("update or insert into LOJA01 (CODLOJA, RAZAO_SOCIAL, COD_UF, COD_CIDA) "
                                         "values ") + l + " matching (CODLOJA)");
        // The last two arguments are SQL text with their own quotes, which lets 000012 have a null
        // state and 000013 a null city.
        Cliente("000010", "CONSTRUTORA HORIZONTE", "'35'", "'3509502'");
        Cliente("000011", "MERCADO SÃO JOSÉ", "'35'", "'3550308'");
        Cliente("000012", "CLIENTE SEM UF", "null", "'3550308'");
        Cliente("000013", "CLIENTE SEM CIDADE", "'35'", "null");
        Cliente("000014", "CLIENTE DO RIO", "'33'", "'3304557'");
        // One product weighs 50 and the other has a null weight, so a test can ask for cargo with
        // and without a known weight.
        mestre->Escrever("insert into PROD01 (CODPROD, DESCR, PESOLIQ) values ('00001', 'CIMENTO 50KG', 50)");
        mestre->Escrever("insert into PROD01 (CODPROD, DESCR, PESOLIQ) values ('00002', 'SEM PESO', null)");
    }
    // Undoes SetUp in reverse: the global is cleared before its module is destroyed, so it never
    // points at a dead object, and the base goes last.
    void TearDown() override
    {
        fiscal::DmEcf = nullptr;
        ecf.reset();
        MDFeAdmDeTeste::TearDown();
    }

    // uf and cidade go into the statement as they come, so the caller passes a quoted code or the
    // word null. cod and nome are quoted here but not escaped, so an apostrophe in them has to
    // arrive doubled.
    void Cliente(const std::string& cod, const std::string& nome, const std::string& uf, const std::string& cidade)
    {
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, OBS8VUZEL, COD_UF, COD_CIDA, FRETEPORCONTA) values ('" +
                         cod + "', '" + nome + "', 'compras@cliente.invalid', " + uf + ", " + cidade + ", 'E')");
    }

    // An NF-e of the order, authorised unless told otherwise, with its key made of its number.
    void Documento(const std::string& pedido, const std::string& tipo, const std::string& partic, int numero,
                   const std::string& extras = "", const std::string& loja = "01", const std::string& modelo = "55",
                   TDateTime data = EncodeDate(2026, 3, 13))
    {
        // The key is 25 fixed digits, the number on 9, a 1, the number on 8 and a closing 0: 44
        // digits for numbers of up to 8. Number 11 ends in 000000011 1 00000011 0. The 55 inside
        // it is fixed and does not follow modelo.
        char chave[64];
        std::snprintf(chave, sizeof chave, "3526031234567800019555001%09d1%08d0", numero, numero);
        const std::string d = "'" + core::Sql_DataTexto(data) + "'";
        // A transfer (type 3) keeps its participant, a store code, in CONDICAO; the other types
        // keep a customer or supplier code in CODFORN. The unused column gets null.
        const bool transf = tipo == "3";
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, CONDICAO, PEDIDOIMP, NFE_CHAVE, BRUTO, "
                         "DESCONTO, VL_FATU) values ('" + pedido + "', '" + tipo + "', '" + loja + "', " +
                         (transf ? "null, '" + partic + "'" : "'" + partic + "', null") + ", '" + modelo + "', '" +
                         chave + "', 300, 20, 150)");
        // MOTIVO is named and given a value under the same condition, so the column and value
        // lists stay the same length; with empty extras the column is left null.
        mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, CHAVE, DATA, HORA, XML, XMLDEST, VR_VENDA" +
                         std::string(extras.empty() ? "" : ", MOTIVO") + ") values ('" + pedido + "', '" +
                         std::to_string(numero) + "', '" + modelo + "', '" + chave + "', " + d +
                         ", '10:00:00', '<NFe/>', '<nfeProc/>', 410" + (extras.empty() ? "" : ", '" + extras + "'") +
                         ")");
    }
    void Item(const std::string& pedido, const std::string& tipo, const std::string& prod, double qt)
    {
        // The store and the line number '001' are fixed, so several items of one order differ just
        // by product and quantity.
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('" + pedido +
                         "', '01', '" + tipo + "', '" + prod + "', '001', " + core::Sql_Numero(qt) + ")");
    }
    // A manifest of that status carrying the document.
    void NoManifesto(int nseq, const std::string& pedido, int numero)
    {
        // The id is drawn before the insert because the line row needs it in IDHIST to join the
        // manifest to the order.
        const int id = int(shell::DMMaster->GeneratorValue("GEN_NOTA01_HIST", 1));
        mestre->Escrever("insert into NOTA01_HIST (ID, TIPO, LOJA, NSEQ) values (" + std::to_string(id) + ", 'MDFe', "
                         "'01', " + std::to_string(nseq) + ")");
        mestre->Escrever("insert into NOTA01_HIST_LN (IDHIST, PEDIDO, NUMERO) values (" + std::to_string(id) + ", '" +
                         pedido + "', '" + std::to_string(numero) + "')");
    }
    // The work state the transport-data dialog leaves.
    void Transporte()
    {
        // This state is global and outlives a test, so the road data is emptied before it is
        // filled and nothing from an earlier manifest remains.
        nfeadm::vMDFe_Rodo = {};
        nfeadm::vMDFe_Rodo.veicTracao.placa = "ABC1D23";
        nfeadm::vMDFe_Rodo.veicTracao.RENAVAM = "12345678901";
        nfeadm::vMDFe_Rodo.veicTracao.tara = 8000;
        nfeadm::vMDFe_Rodo.veicTracao.tpRod = 3;
        nfeadm::vMDFe_Rodo.veicTracao.tpCar = 2;
        nfeadm::vMDFe_Rodo.veicTracao.UF = "SP";
        nfeadm::vMDFe_Rodo.veicTracao.condutor = {{"JOSÉ DA SILVA", "12345678909"}};
        nfeadm::vMDFe_Motorista = "0007";
        nfeadm::vMDFe_Percurso = {};
    }
    // sql is what follows "from": a table, with a where clause if wanted.
    int Contar(const std::string& sql) { return std::stoi(mestre->Ler("select count(*) from " + sql)); }

    std::unique_ptr<fiscal::TDmEcf> ecf;
};
