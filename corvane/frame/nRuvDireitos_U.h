#pragma once
// The payroll user rights: named permissions the module checks at particular
// points (posting outside the period, recalculating references, extending
// vacation days, ...). TnRuvDMDireitoUsuario declares them to the host as
// rights entries of its action list, so that the rights administration lists
// them and a user's grants can name them; the module's checks ask by name.
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

// One right of the catalogue.
struct TnDireitoRuv {
  const char* nome;
  fw::TnCategoriaMenu categoria;  // a branch of the library's catalogue
  const char* caption;
  int modulo;  // the product module whose running creates the entry
  // The action's integer setting, given to the last entry of each group (0: none).
  int ajusteInteiro;
};

// Whether the user records the chosen calculation period as the company's.
inline constexpr const char* kDireitoSelecaoPerCalc = "DireitoRuvSelecaoPerCalc";

// In creation order: the payroll group, then the EFD-Reinf entry.
const std::vector<TnDireitoRuv>& CatalogoDireitosRuv();
bool EhDireitoRuv(std::string_view nome);

// A rights entry: no handler, Tag 3, rights control on, out of every menu.
inline constexpr int kTagDireito = 3;

class TnRuvDMDireitoUsuario : public fw::TnDM {
 public:
  // One entry per right whose module runs. A name already in the list keeps
  // its first entry: when payroll and EFD-Reinf both run, the pause/continue
  // right is the payroll group's, once, so that a grant names one right.
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
};

// What a check decides when the host installed no rights service.
enum class TnSemServicoDireitos { Concedido, Negado };

// Whether the user of the current context holds the right: the host's answer
// is the granted value ("56"). A name outside the catalogue is a programming
// error (std::invalid_argument), so that a misspelt check cannot pass.
bool TemDireitoRuv(std::string_view nome, TnSemServicoDireitos semServico = TnSemServicoDireitos::Negado);

}  // namespace corvane

namespace nRuvDireitos_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDireitos_U
