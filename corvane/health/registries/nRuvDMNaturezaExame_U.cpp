/*
 * Registers the maintenance and lookup classes of NATUREZAEXAME and guards its typed code.
 * DepoisConfigurar fixes the key when the screen is set up, while ValidarDado checks the code's
 * range after the base validation has passed.
 */
#include "nRuvDMNaturezaExame_U.h"

#include <cstdint>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kAreaTrabalhoSSTNaturezaExame = "TnRuvDPAreaTrabalhoLaudoMedicoSST";
constexpr TnFatosClasse kFatosNaturezaExame{.categoria = menu::kAreaSST,
                                         .caption = "Naturezas Exames Médicos",
                                         .ordem = 30,
                                         .tabela = "NATUREZAEXAME",
                                         .sql = "SELECT T.* FROM NATUREZAEXAME T ORDER BY T.CODIGONATUREXAME",
                                         .areaTrabalho = kAreaTrabalhoSSTNaturezaExame};
// The lookup reuses the facts above but has its own menu category and caption, and its right is
// not controlled.
constexpr TnFatosClasse kFatosConsultaNaturezaExame = ConsultaDe(kFatosNaturezaExame, {.categoria = menu::kConsultaPPP, .caption = "Natureza Exames Médicos", .ordem = 30,
                                             .direito = TnDireitoClasse::NaoControlado});
}  // namespace

void TnRuvDMNaturezaExame::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  GetDefinicao("CODIGONATUREXAME").SetPodeAlterarChave(false);
}

// A code outside 1 to 999999999 is refused.
void TnRuvDMNaturezaExame::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnField& codigo = nClientDataSet().FieldByName("CODIGONATUREXAME");
  // A null code leaves before the conversion, since std::stoll throws on text without a number.
  if (codigo.EhNulo()) return;
  // Read as long long so that a value above the limit, such as 1000000000, is still converted and
  // can be compared.
  const long long valor = std::stoll(codigo.ComoString());
  // Both ends are accepted: 1 and 999999999 pass, 0 and 1000000000 raise the error, which names
  // the field it belongs to.
  if (valor < 1 || valor > 999999999) throw EnField("CODIGONATUREXAME", "Código natureza exame inválido");
}

}  // namespace corvane

namespace nRuvDMNaturezaExame_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMNaturezaExame>(corvane::kFatosNaturezaExame),
                                   fw::Classe<corvane::TnRuvDCNaturezaExame>(corvane::kFatosConsultaNaturezaExame));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMNaturezaExame_U
