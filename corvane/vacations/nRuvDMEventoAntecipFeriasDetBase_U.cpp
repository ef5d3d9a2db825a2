#include "nRuvDMEventoAntecipFeriasDetBase_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"

namespace corvane {

using namespace fw;

namespace {

// Every kind: a tab of the list of start dates, under its right.
constexpr TnFatosClasse kFatosEventoAntecipFeriasDet{.categoria = menu::kEventos,
                                                     .caption = "Cadastro Eventos de Antecipação de Férias - ESocial",
                                                     .ordem = 52,
                                                     .direito = TnDireitoClasse::EmprestadoDe,
                                                     .direitoDe = "TnRuvDMEventoAntecipFerias",
                                                     .tabela = "EVENTOANTECIPFERIAS"};

// Whether this call of ConfigurarAutoValor is for `nome` (or the whole row).
bool Para(const TnField* campo, const char* nome) { return !campo || IguaisSemCaixa(campo->Nome(), nome); }

}  // namespace

const TnTipoEventoAntecipFerias* TipoEventoAntecipFerias(int tipo) {
  for (const TnTipoEventoAntecipFerias& t : kTiposEventoAntecipFerias)
    if (t.tipo == tipo) return &t;
  return nullptr;
}

void TnRuvDMEventoAntecipFeriasDetBase::SetarTipoEvento() {
  throw std::logic_error("TnRuvDMEventoAntecipFeriasDetBase.SetarTipoEvento: chamada abstrata");
}

// The kind's rows only; the kind is a constant of the class.
void TnRuvDMEventoAntecipFeriasDetBase::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMClientDataSet::PrepararSQL(sql, parametros);
  SetarTipoEvento();
  sql = " Select t_t.CODIGOEVENTOANTECIP,t_t.CODIGOEVENTO,t_t.DATAINICIAL, t_t.TIPOEVENTO from EVENTOANTECIPFERIAS "
        "t_t  where TIPOEVENTO = " +
        std::to_string(FTipoEvento) +
        " order by t_t.CODIGOEVENTOANTECIP, t_t.CODIGOEVENTO, t_t.DATAINICIAL, t_t.TIPOEVENTO";
}

// The start date is the tab's master's; a row without the related pay item
// is the row's own check's (it is dropped), not a required field's.
void TnRuvDMEventoAntecipFeriasDetBase::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo) EdVisibleField("DATAINICIAL", false);
  if (!campo || IguaisSemCaixa(campo->Nome(), "CODIGOEVENTO")) EdRequiredField("CODIGOEVENTO", false);
}

// A new row: the selected start date, the kind's advance pay item and the kind.
void TnRuvDMEventoAntecipFeriasDetBase::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  SetarTipoEvento();
  if (Para(campo, "DATAINICIAL") && DmMaster()) {
    const TnClientDataSet& mestre = DmMaster()->nClientDataSet();
    if (!mestre.IsEmpty()) ds.FieldByName("DATAINICIAL").DefinirValor(mestre.FieldByName("DATAINICIAL").Valor());
  }
  if (Para(campo, "CODIGOEVENTOANTECIP")) {
    const TnTipoEventoAntecipFerias* tipo = TipoEventoAntecipFerias(FTipoEvento);
    const int evento = tipo ? payroll::EventoDaEstrutura(tipo->estrutura) : 0;
    if (evento == 0)
      throw std::runtime_error(std::string(kMsgSemEventoDaEstrutura) + (tipo ? tipo->estrutura : ""));
    ds.FieldByName("CODIGOEVENTOANTECIP").DefinirValor(evento);
  }
  if (Para(campo, "TIPOEVENTO")) ds.FieldByName("TIPOEVENTO").DefinirValor(FTipoEvento);
}

// A row without the related pay item is no relation: dropped silently.
void TnRuvDMEventoAntecipFeriasDetBase::ValidarDado() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.FieldByName("CODIGOEVENTO").EhNulo()) return;
  ds.Cancel();
  Abort();
}

}  // namespace corvane

namespace nRuvDMEventoAntecipFeriasDetBase_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<TnRuvDMEventoAntecipFeriasDetAntecipFerias>(kFatosEventoAntecipFeriasDet),
    fw::Classe<TnRuvDMEventoAntecipFeriasDetAntecipTerco>(kFatosEventoAntecipFeriasDet),
    fw::Classe<TnRuvDMEventoAntecipFeriasDetAntecipTroco>(kFatosEventoAntecipFeriasDet),
    fw::Classe<TnRuvDMEventoAntecipFeriasDetAnteciAbono>(kFatosEventoAntecipFeriasDet),
    fw::Classe<TnRuvDMEventoAntecipFeriasDetAntecipTercoAbono>(kFatosEventoAntecipFeriasDet),
    fw::Classe<TnRuvDMEventoAntecipFeriasDetAntecipCP>(kFatosEventoAntecipFeriasDet),
    fw::Classe<TnRuvDMEventoAntecipFeriasDetAntecipIRRF>(kFatosEventoAntecipFeriasDet),
    fw::Classe<TnRuvDMEventoAntecipFeriasDetAntecipPensao>(kFatosEventoAntecipFeriasDet),
    fw::Classe<TnRuvDMEventoAntecipFeriasDeAntecipPlano>(kFatosEventoAntecipFeriasDet),
    fw::Classe<TnRuvDMEventoAntecipFeriasDeAntecipDiversos>(kFatosEventoAntecipFeriasDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoAntecipFeriasDetBase_U
