/*
 * Sets up four registries (risk agents, work activities, intensity units, CID), with a maintenance
 * class and a query class for each. The constexpr facts give the framework the table, SQL and menu
 * place of a class, and kUnidade pairs those facts with the classes when the unit is registered.
 * At run time the maintenance classes add little to TnDMClientDataSet: they lock the key once the
 * base has configured itself, and the activities also stamp their rows.
 */
#include "nRuvDMAgenteRisco_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nCarimboRegistroSST_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The work area is named as text, so the compiler does not notice if the class is renamed; this
// string has to follow by hand.
constexpr const char* kAreaTrabalhoSSTAgentes = "TnRuvDPAreaTrabalhoLaudoMedicoSST";
constexpr const char* kCaptionUnidadeMedida = "Cadastro de Unidade de Medida de Intensidade";

constexpr TnFatosClasse kFatosAgenteRisco{.categoria = menu::kAreaSST,
                                          .caption = "Agentes de Risco",
                                          .ordem = 60,
                                          .tabela = "AGENTERISCO",
                                          .sql = "SELECT T.* FROM AGENTERISCO T ORDER BY T.CODIGOAGENTERISCO",
                                          .areaTrabalho = kAreaTrabalhoSSTAgentes};
// States just what differs from the maintenance entry. It gives no table or SQL, so a change to
// the query text in kFatosAgenteRisco is the single edit needed here.
constexpr TnFatosClasse kFatosConsultaAgenteRisco = ConsultaDe(
    kFatosAgenteRisco,
    {.categoria = menu::kConsultaPPP, .caption = "Agentes de Risco", .ordem = 60, .direito = TnDireitoClasse::NaoControlado});
constexpr TnFatosClasse kFatosAtivTrabalho{.categoria = menu::kAreaSST,
                                           .caption = "Atividades Trabalhistas",
                                           .ordem = 50,
                                           .tabela = "ATIVTRABALHO",
                                           .sql = "SELECT T.* FROM ATIVTRABALHO T ORDER BY T.CODIGOATIVTRAB",
                                           .areaTrabalho = kAreaTrabalhoSSTAgentes};
constexpr TnFatosClasse kFatosConsultaAtivTrabalho = ConsultaDe(
    kFatosAtivTrabalho, {.categoria = menu::kConsultaPPP,
                         .caption = "Atividades Trabalhistas",
                         .ordem = 50,
                         .direito = TnDireitoClasse::NaoControlado});
// Sets neither an order nor a work area, unlike the agents and activities, so both keep the
// defaults of TnFatosClasse.
constexpr TnFatosClasse kFatosDoseUnidade{
    .categoria = menu::kFuncionariosCadastros,
    .caption = kCaptionUnidadeMedida,
    .tabela = "DOSEUNIDMEDIDAAGENTE",
    .sql = "SELECT T.* FROM DOSEUNIDMEDIDAAGENTE T ORDER BY T.CODIGODOSEUNIDADE",
    .verificaSelecao = "CODIGODOSEUNIDADE"};
constexpr TnFatosClasse kFatosConsultaDoseUnidade =
    ConsultaDe(kFatosDoseUnidade, {.categoria = menu::kFuncionariosCadastros,
                                   .caption = kCaptionUnidadeMedida,
                                   .direito = TnDireitoClasse::NaoControlado,
                                   .verificaSelecao = "CODIGODOSEUNIDADE"});
// The menu position belongs to the category: 50 here under menu::kGerais, 44 for the query entry
// under menu::kConsultas.
constexpr TnFatosClasse kFatosCID{.categoria = menu::kGerais,
                                  .caption = "CID",
                                  .ordem = 50,
                                  .tabela = "CID",
                                  .sql = "SELECT T.* FROM CID T ORDER BY T.CODIGOCID"};
constexpr TnFatosClasse kFatosConsultaCID = ConsultaDe(
    kFatosCID, {.categoria = menu::kConsultas, .caption = "CID", .ordem = 44, .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// The base configuration runs first and the lock is put on top of it, so the override adds to the
// inherited setup instead of replacing it.
void TnRuvDMAgenteRisco::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  GetDefinicao("CODIGOAGENTERISCO").SetPodeAlterarChave(false);
}

void TnRuvDMAtivTrabalho::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  GetDefinicao("CODIGOATIVTRAB").SetPodeAlterarChave(false);
}

// The stamp takes the whole data module and ignores campo, so it does not depend on which field
// asked for its automatic value. A new activity ends up with ORIGEMDADO 2 and DATAHORALCTO filled.
void TnRuvDMAtivTrabalho::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  CarimbarRegistroDigitado(*this);
}

void TnRuvDMDOSEUNIDMEDIDAAGENTE::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  GetDefinicao("CODIGODOSEUNIDADE").SetPodeAlterarChave(false);
}

// With CODIGOCID locked, a mistyped code is corrected by entering a new row, not by renaming the
// stored one.
void TnRuvDMCID::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  GetDefinicao("CODIGOCID").SetPodeAlterarChave(false);
}

}  // namespace corvane

namespace nRuvDMAgenteRisco_U {
namespace {
using namespace corvane;
// Pairs classes with facts, so a class added to the header also needs its entry here. The facts
// are constexpr and therefore ready before this object is built at start-up.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMAgenteRisco>(kFatosAgenteRisco),
                                   fw::Classe<TnRuvDCAgenteRisco>(kFatosConsultaAgenteRisco),
                                   fw::Classe<TnRuvDMAtivTrabalho>(kFatosAtivTrabalho),
                                   fw::Classe<TnRuvDCAtivTrabalho>(kFatosConsultaAtivTrabalho),
                                   fw::Classe<TnRuvDMDOSEUNIDMEDIDAAGENTE>(kFatosDoseUnidade),
                                   fw::Classe<TnRuvDCDOSEUNIDMEDIDAAGENTE>(kFatosConsultaDoseUnidade),
                                   fw::Classe<TnRuvDMCID>(kFatosCID), fw::Classe<TnRuvDCCID>(kFatosConsultaCID));
}  // namespace
// Stands inside the unit's own namespace, where the header declares Inicializar and Finalizar;
// neither has a handwritten body here.
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAgenteRisco_U
