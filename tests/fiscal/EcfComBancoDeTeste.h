// EcfComBancoDeTeste.h - a fiscal-printer station of store 01 on 14.03.2026 over the test database: the fiscal
// data module made, the emulator installed as its printer (serial "EMULADOR"), an EAD key of its own, the program's
// folder "C:\Mervan\Programa" under the work root, the PAF-ECF homologation switch off.
#pragma once
#include "core/bibliotecaAtualizarPrograma.h"
#include "fiscal/EcfDeTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <memory>

class EcfComBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vCfg_UsaBancoOffLine = false;
        shell::vCfg_LOCAL_SERVER = false;
        shell::vCfg_IMPRESSORA_RESTAURANTE = false;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        dm.reset(NovoForm<fiscal::TDmEcf>(nullptr));
        fiscal::DmEcf = dm.get();
        fiscal::vEcf_Codigo = 0;
        fiscal::vEcf_Modelo = fiscal::MODELO_ECF = "MACH 1";
        fiscal::vEcf_NumSerie = fiscal::NUMSERIE_ECF = "EMULADOR";
        Homologado(false);
        core::Atualizacao_DefinirPastaPrograma("C:\\Mervan\\Programa");
        QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan\\Programa")));
        chave = std::make_unique<ChaveEadDeTeste>();
    }
    void TearDown() override
    {
        core::Atualizacao_DefinirPastaPrograma("");
        chave.reset();
        fiscal::DmEcf = nullptr;
        dm.reset();
        ComOsMestres::TearDown();
    }
    void Homologado(bool pLigado)
    {
        fiscal::vFiscalGanchos.PafEcfHomologado = [pLigado] { return pLigado; };
    }
    std::vector<std::string> Ler(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }

    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    std::unique_ptr<fiscal::TDmEcf> dm;
    std::unique_ptr<ChaveEadDeTeste> chave;
};
