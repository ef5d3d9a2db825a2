#include "nRuvDMINSSReceita_U.h"

#include <algorithm>
#include <charconv>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {
constexpr TnFatosClasse kFatosINSSReceita{
    .categoria = menu::kConfiguracoesGerais,
    .caption = "Receitas Desoneração Folha Pagamento",
    .ordem = 35,
    .tabela = "INSSRECEITA",
    .sql = "SELECT R.* FROM INSSRECEITA R ORDER BY R.CODIGOEMPRESA, R.CODIGOESTAB, R.COMPET"};
constexpr TnFatosClasse kFatosConsultaINSSReceita =
    ConsultaDe(kFatosINSSReceita, {.categoria = menu::kConsultaConfiguracoesGerais,
                                   .caption = "Receitas Desoneração Folha Pagamento",
                                   .ordem = 100,
                                   .direito = TnDireitoClasse::NaoControlado});
// The size classes whose revenues the lookup edits.
constexpr int kPortesEditamReceitas[] = {10, 11};

TnDecimal DecimalINSSReceita(const TnField& f) { return f.EhNulo() ? TnDecimal(0) : f.ComoDecimal(); }
}  // namespace

// Who typed the row and when; without a signed-in user (the command line), user 0.
void TnRuvDMINSSReceita::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  ds.FieldByName("CODIGOUSUARIO").DefinirValor(TemContexto() ? std::max(Contexto().CodigoUsuario(), 0) : 0);
  ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
}

void TnRuvDMINSSReceita::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnDecimal base = DecimalINSSReceita(ds.FieldByName("RECEITABASECALCINSS"));
  const TnDecimal total = DecimalINSSReceita(ds.FieldByName("RECEITATOTAL"));
  if (base < TnDecimal(0)) throw EnField("RECEITABASECALCINSS", kMsgReceitaBaseMenorZero);
  if (total <= TnDecimal(0)) throw EnField("RECEITATOTAL", kMsgReceitaTotalMaiorZero);
  if (base > total) throw EnField("RECEITABASECALCINSS", kMsgReceitaBaseMaiorTotal);
}

TnData DataReferenciaPorteEmpresa() {
  const std::string periodo(ApararEspacos(PegarValorExternalVar("gCodigoPerCalculo")));
  const std::string empresa(ApararEspacos(PegarValorExternalVar("gCodigoEmpresaAtiva")));
  int codigoPeriodo = 0;
  const auto [fim, erro] = std::from_chars(periodo.data(), periodo.data() + periodo.size(), codigoPeriodo);
  if (!empresa.empty() && erro == std::errc() && fim == periodo.data() + periodo.size()) {
    const TnValor compet =
        PegarValorCampo("PERIODOCALCULO", "COMPET", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                        TnParametros{{"E", PegarEmpresaAtiva()}, {"P", codigoPeriodo}});
    if (!compet.EhNulo()) return compet.ComoData();
  }
  return TnData::Hoje().InicioDoMes();
}

bool PorteEditaReceitas(int porte) {
  return std::find(std::begin(kPortesEditamReceitas), std::end(kPortesEditamReceitas), porte) !=
         std::end(kPortesEditamReceitas);
}

void TnRuvDCINSSReceita::DataModuleCreate() {
  TnDMConsulta::DataModuleCreate();
  const int porte = PegarCfgEmpresaOpcao("PORTEEMP", PegarEmpresaAtiva(), DataReferenciaPorteEmpresa().SomarDias(1));
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete},
                            PorteEditaReceitas(porte));
}

}  // namespace corvane

namespace nRuvDMINSSReceita_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMINSSReceita>(corvane::kFatosINSSReceita),
                                   fw::Classe<corvane::TnRuvDCINSSReceita>(corvane::kFatosConsultaINSSReceita));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMINSSReceita_U
