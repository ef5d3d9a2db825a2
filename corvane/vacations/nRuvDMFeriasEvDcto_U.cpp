#include "nRuvDMFeriasEvDcto_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvExpressoesHelper_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr const char* kAreaTrabalhoFeriasEvDcto = "TnRuvDPAreaTrabalhoFerias";

constexpr TnFatosClasse kFatosFeriasEvDcto{
    .categoria = menu::kDireitoFerias,
    .caption = "Integração Férias / Cálculo",
    .ordem = 70,
    .tabela = "FERIASEVDCTO",
    .sql = "SELECT T.* FROM FERIASEVDCTO T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, "
           "T.DATAINICIAL, T.DATAINICIALFERIAS, T.CODIGOEVENTO, T.SEQRECIBOFERIAS, T.SEQ",
    .areaTrabalho = kAreaTrabalhoFeriasEvDcto};

// A code field that holds no positive code.
bool SemCodigo(const TnField& f) { return f.EhNulo() || f.ComoInteger() <= 0; }

void ZeroSeVazio(TnField& f, int casas) {
  if (f.EhNulo()) f.DefinirValor(TnDecimal::DeUnidades(0, casas));
}

}  // namespace

// ---------------------------------------------------------------- menu

// ---------------------------------------------------------------- configuration

// The dates are checked by the row's own rules, which name them.
void TnRuvDMFeriasEvDcto::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  for (const char* nome : {"DATAINICIAL", "DATAINICIALFERIAS"})
    if (!campo || IguaisSemCaixa(campo->Nome(), nome)) EdRequiredField(nome, false);
}

// In the cloud the reference and the base show 0 for a pay item entered by
// value; the web client formats both itself.
void TnRuvDMFeriasEvDcto::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  if (!Cloud() && !EhCloud()) return;
  for (const auto& [campo, expressao] :
       {std::pair{"REFEREVENTO", kExprReferEventoEvDcto}, std::pair{"BASEEVENTO", kExprBaseEventoEvDcto}}) {
    TnFieldDefinicao& def = GetDefinicao(campo);
    def.SetDisplayFormat("");
    TnRuvExpressoesHelper(def).SetExpressaoValue(expressao);
    def.SetDicLista("DisplayFormat");
  }
}

// A typed row: origin 2, zero amounts and the main receipt unless given.
// These defaults alone leave nothing to save.
void TnRuvDMFeriasEvDcto::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  const bool alterado = ds.HouveAlteracoes();
  ds.FieldByName("ORIGEMDADO").DefinirValor(std::int16_t{2});
  ZeroSeVazio(ds.FieldByName("BASEEVENTO"), 9);
  ZeroSeVazio(ds.FieldByName("REFEREVENTO"), 2);
  ZeroSeVazio(ds.FieldByName("VALOREVENTO"), 2);
  if (ds.FieldByName("SEQRECIBOFERIAS").EhNulo()) ds.FieldByName("SEQRECIBOFERIAS").DefinirValor(1);
  if (!alterado) ds.SetTemAlteracao(false);
}

// The row's own checks come first, the first failure winning, so that a
// code of 0 is named as such before the framework looks it up.
void TnRuvDMFeriasEvDcto::ValidarDado() {
  const TnClientDataSet& ds = nClientDataSet();
  const struct {
    const char* campo;
    bool falha;
    const char* mensagem;
  } checagens[] = {
      {"CODIGOEMPRESA", SemCodigo(ds.FieldByName("CODIGOEMPRESA")), kMsgEmpresaInvalida},
      {"CODIGOEVENTO", SemCodigo(ds.FieldByName("CODIGOEVENTO")), kMsgEventoInvalidoEvDcto},
      {"CODIGOFUNCCONTR", SemCodigo(ds.FieldByName("CODIGOFUNCCONTR")), kMsgContratoInvalidoEvDcto},
      {"CODIGOPERCALCULO", SemCodigo(ds.FieldByName("CODIGOPERCALCULO")), kMsgPeriodoCalculoInvalido},
      {"DATAINICIAL", ds.FieldByName("DATAINICIAL").EhNulo(), kMsgDataInicialVaziaEvDcto},
      {"DATAINICIALFERIAS", ds.FieldByName("DATAINICIALFERIAS").EhNulo(), kMsgDataInicialFeriasVaziaEvDcto},
      {"ORIGEMDADO",
       ds.FieldByName("ORIGEMDADO").EhNulo() || ds.FieldByName("ORIGEMDADO").ComoInteger() < 1 ||
           ds.FieldByName("ORIGEMDADO").ComoInteger() > 3,
       kMsgOrigemDadoInvalidaEvDcto},
  };
  for (const auto& c : checagens)
    if (c.falha) throw EnField(c.campo, c.mensagem);
  TnDMClientDataSet::ValidarDado();
}

void TnRuvDMFeriasEvDcto::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) return;
  const TnField& empresa = nClientDataSet().FieldByName("CODIGOEMPRESA");
  filtro = TnEventoEmpresa(empresa.EhNulo() ? 0 : empresa.ComoInteger()).PegarFiltro(filtro);
}

void TnRuvDMFeriasEvDcto::nClientDataSetBeforeOpen() {
  TnDMClientDataSet::nClientDataSetBeforeOpen();
  EdVisibleField("ORIGEMDADO", false);
}

}  // namespace corvane

namespace nRuvDMFeriasEvDcto_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFeriasEvDcto>(corvane::kFatosFeriasEvDcto));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFeriasEvDcto_U
