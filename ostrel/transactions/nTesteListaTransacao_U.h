#pragma once
// The tests' fixture of the transaction lists: a list opened by class name,
// the codes it lists, rows seeded in a bookkeeping, operation and status,
// and cloud mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "nRuvDMTransacaoLista_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {

class TnTesteListaTransacao : public fw::teste::TnTesteModulo {
 protected:
  TnRuvDMTransacaoLista& Lista(const std::string& classe) { return Abrir<TnRuvDMTransacaoLista>(classe); }
  void Fechar(const std::string& classe) { fw::InstanciasDM(Contexto()).DestruirDMDefinitivo(classe); }

  // The codes listed, in the list's order.
  static std::vector<std::int64_t> Codigos(const TnRuvDMTransacaoLista& dm) {
    std::vector<std::int64_t> codigos;
    const fw::TnClientDataSet& ds = dm.nClientDataSet();
    for (int i = 0; i < ds.RecordCount(); ++i)
      codigos.push_back(ds.Valor(i, ds.FieldByName("CODIGOESOCIALTRANSACAO").Indice()).ComoInt64());
    return codigos;
  }
  static bool Listada(const TnRuvDMTransacaoLista& dm, std::int64_t codigo) {
    for (std::int64_t c : Codigos(dm))
      if (c == codigo) return true;
    return false;
  }
  std::int64_t Semeada(int escrituracao, int operacao, int status, const char* evento = "S-1000") {
    const std::int64_t codigo = 800000 + static_cast<std::int64_t>(++semeadas_);
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", fw::TnValor(fw::teste::kEmpresaDemo)},
                                {"CODIGOESOCIALTRANSACAO", fw::TnValor(codigo)},
                                {"ESCRITURACAO", fw::TnValor(escrituracao)},
                                {"STATUS", fw::TnValor(status)},
                                {"EVENTO", fw::TnValor(std::string(evento))},
                                {"OPERACAO", fw::TnValor(operacao)}});
    return codigo;
  }
  void Nuvem() { fw::ModosHost(Contexto()).cloud = true; }

  // Which list shows what: a row is seeded for each bookkeeping (1 to 3),
  // operation (an event, 1, and a lot, 6) and status given; each list must
  // hold exactly the rows of its bookkeeping its rule accepts.
  struct TnCasoLista {
    const char* classe;
    int escrituracao;
    bool (*listada)(int operacao, int status);
  };
  // The menu facts of each class and whether it asks for a menu entry.
  struct TnFatosLista {
    TnFatosEsperados fatos;
    bool menu;
  };
  void ConferirFatosEMenu(const std::vector<TnFatosLista>& casos) {
    for (const TnFatosLista& c : casos) {
      SCOPED_TRACE(c.fatos.classe);
      ConferirFatos(c.fatos);
      EXPECT_EQ(fw::nFindClass(c.fatos.classe)->Fatos()->criarMenu, c.menu);
    }
  }
  // The class's action checks the processed EFD-Reinf list's right.
  static void ConferirDireitoDasProcessadasReinf(const std::string& classe) {
    SCOPED_TRACE(classe);
    fw::TnAction acao("act" + classe);
    fw::AplicarDireitoDaClasse(acao, *fw::nFindClass(classe)->Fatos());
    EXPECT_EQ(acao.HashDireito(), fw::GetHashComp("actTnRuvDMEFDReinfProcessadasCloud"));
  }

  void ConferirQuemLista(const std::vector<int>& situacoes, const std::vector<TnCasoLista>& casos) {
    struct Semente {
      int escrituracao, operacao, status;
      std::int64_t codigo = 0;
    };
    std::vector<Semente> sementes;
    for (int escrituracao : {1, 2, 3})
      for (int operacao : {1, 6})
        for (int status : situacoes) sementes.push_back({escrituracao, operacao, status});
    for (Semente& s : sementes) s.codigo = Semeada(s.escrituracao, s.operacao, s.status);
    for (const TnCasoLista& c : casos) {
      SCOPED_TRACE(c.classe);
      TnRuvDMTransacaoLista& dm = Lista(c.classe);
      EXPECT_EQ(dm.PegarEscrituracao(), c.escrituracao);
      EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO");
      for (const Semente& s : sementes) {
        SCOPED_TRACE(std::to_string(s.escrituracao) + "/" + std::to_string(s.operacao) + "/" +
                     std::to_string(s.status));
        EXPECT_EQ(Listada(dm, s.codigo), s.escrituracao == c.escrituracao && c.listada(s.operacao, s.status));
      }
    }
  }

 private:
  int semeadas_ = 0;
};

}  // namespace ostrel
