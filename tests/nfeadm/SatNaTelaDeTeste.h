// SatNaTelaDeTeste.h - the SAT station of the administration screen's tests: store 01 over the emulator library,
// CF-e sold and cancelled as the closing stores them, and the store's CF-e read into the screen's list.
#pragma once
#include "apoio/LogsSqlDeTeste.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/SatDeTeste.h"
#include "fiscal/bibliotecaACBrSAT.h"
#include "nfeadm/MenuNfeAdmLista.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

// The SAT station of store 01 over the emulator library, on 14.03.2026.
class SatNaTela : public ComOsMestres {
protected:
    // A file by its Windows path.
    static std::string LerArquivo(const std::string& caminhoWindows)
    {
        return LerArquivoDeTeste(CaminhoReal(caminhoWindows));
    }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_Caixa_Num = 3;
        SatDeTeste::Estacao();
        mestre->Escrever("insert into LOJA01 (CODLOJA, CNPJ, UF) values ('01', '12.345.678/0001-95', 'SP')");
    }
    // The emulator's log of commands, as its state file keeps it.
    static std::string EstadoDoEmulador() { return LerArquivo(RaizMervan() + "/EmuladorSat/estado.txt"); }

    // A CF-e sale of one item paid in cash, stored as the closing stores it; its number.
    int Vender(const char* pedido)
    {
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, CODFORN) values ('") +
                         pedido + "', '1', '14.03.2026', '01', 20, '000001')");
        fiscal::TAcbr_Sat s(nullptr, "01");
        SatDeTeste::CFeDeUmItem(s, pedido);
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        EXPECT_TRUE(s.VendaEnviar(nullptr, shell::DMMaster->executa, false, false, false, false)) << s.MsgRetorno();
        t.Confirmar();
        return s.fnCFe;
    }
    void Cancelar(const char* pedido, int numero)
    {
        fiscal::TAcbr_Sat s(nullptr, "01");
        core::TTransacaoEscopo t(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        ASSERT_TRUE(s.Cancela(nullptr, shell::DMMaster->executa, "01", pedido, std::to_string(numero), "desistiu",
                              false, false))
            << s.MsgRetorno();
        t.Confirmar();
    }
    // The store's CF-e as the screen lists them, the current row on the order.
    TDataSet& Listar(const char* pedido)
    {
        lista = std::make_unique<nfeadm::TMenuNfeAdmLista>(shell::DMMaster->IBServer);
        nfeadm::TMenuNfeAdmPesquisa p;
        p.Tela = nfeadm::docSAT;
        p.SF = true;
        std::optional<nfeadm::TMenuNfeAdmRecusa> recusa;
        EXPECT_TRUE(lista->Carregar(p, {}, recusa));
        EXPECT_TRUE(lista->CdsNota01.Locate("Pedido", TValor(std::string(pedido))));
        return lista->CdsNota01;
    }

    TImpressoraReciboEmuladorEscopo impressora;
    std::unique_ptr<nfeadm::TMenuNfeAdmLista> lista;
};
