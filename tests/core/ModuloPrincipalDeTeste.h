// ModuloPrincipalDeTeste.h - the main data module's components that the core reaches through its hooks, for the
// core's tests, which run without the services: set while the object lives, unset after.
#pragma once
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"

struct ModuloPrincipalDeTeste {
    ModuloPrincipalDeTeste()
    {
        SpGeraPedido.StoredProcName("GER_NUMERO");
        SpGeraPedido.Connection(&IBServer);
        Cad_Foto.SQL("SELECT cf.*\r\nFROM Cad_Foto cf\r\nwhere (1=1)");
        core::Db_ConexaoPrincipal = [this] { return &IBServer; };
        core::Pedido_SpGeraPedido = [this] { return &SpGeraPedido; };
        core::Cad_Foto_Consulta = [this] { return &Cad_Foto; };
    }
    ~ModuloPrincipalDeTeste()
    {
        core::Db_ConexaoPrincipal = nullptr;
        core::Pedido_SpGeraPedido = nullptr;
        core::Cad_Foto_Consulta = nullptr;
    }
    ModuloPrincipalDeTeste(const ModuloPrincipalDeTeste&) = delete;
    ModuloPrincipalDeTeste& operator=(const ModuloPrincipalDeTeste&) = delete;

    TIBCConnection IBServer;
    TIBCStoredProc SpGeraPedido;
    TIBCQuery Cad_Foto{IBServer};
};
