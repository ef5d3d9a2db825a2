#include "nSincroDM_U.h"

#include <exception>
#include <functional>
#include <vector>

#include "nDMClientDataSet_U.h"
#include "nInstanciasDM_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

constexpr const char* kSender = "TnDMClientDataSet";

bool EhDaClasse(const TnDM& dm, std::string_view nome) {
  const std::string& classe = dm.NomeClasse();
  if (IguaisSemCaixa(classe, nome)) return true;
  return classe.size() == nome.size() + 1 && (classe[0] == 'T' || classe[0] == 't') &&
         IguaisSemCaixa(std::string_view(classe).substr(1), nome);
}

int ParaCadaInstancia(std::string_view nomeLookup, const TnDMClientDataSet* dono, const char* metodo,
                      const std::function<void(TnDMClientDataSet&)>& f) {
  int alcancadas = 0;
  // A copy: a hook may open or free instances.
  const std::vector<TnDM*> abertas = InstanciasAbertas();
  for (TnDM* dm : abertas) {
    auto* m = dynamic_cast<TnDMClientDataSet*>(dm);
    if (!m || m == dono || !EhDaClasse(*m, nomeLookup)) continue;
    try {
      f(*m);
      m->MarcarSincronizado();
      ++alcancadas;
    } catch (const std::exception& e) {
      LogarExcecao(kSender, e);
      nShowMessage(std::string(kSender) + "." + metodo + "\r\n" + e.what());
    }
  }
  return alcancadas;
}

}  // namespace

int SincroInserirOuAlterar(std::string_view nomeLookup, const TnClientDataSet& origem, const TnDMClientDataSet* dono) {
  return ParaCadaInstancia(nomeLookup, dono, "SincroInserirOuAlterar",
                           [&](TnDMClientDataSet& m) { m.SincroInserirOuAlterar(origem, dono); });
}

int SincroDeletar(std::string_view nomeLookup, const std::string& campos, const TnValores& valores) {
  return ParaCadaInstancia(nomeLookup, nullptr, "SincroDeletar",
                           [&](TnDMClientDataSet& m) { m.SincroDeletar(campos, valores); });
}

int SincroCopiarDados(std::string_view nomeLookup, const TnClientDataSet& origem, const TnDMClientDataSet* dono) {
  return ParaCadaInstancia(nomeLookup, dono, "SincroCopiarDados",
                           [&](TnDMClientDataSet& m) { m.SincroCopiarDados(origem, dono); });
}

}  // namespace fw
