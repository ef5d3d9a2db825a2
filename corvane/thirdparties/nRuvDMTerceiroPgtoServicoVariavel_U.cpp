/*
 * Registers two screens over one table of a payment's variable services, an editable one and a
 * lookup, from constant facts that the unit object at the end hands to the framework. On the
 * editable one a row goes through the base class's checks, then the GPS-origin check, then the
 * rubric check, and the first that throws ends the sequence. The origin check reads the parent
 * payment from the database by the row's own key, so it needs no master dataset. Menu building is
 * static and works only on the action list and the set of running modules.
 */
#include "nRuvDMTerceiroPgtoServicoVariavel_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nFuncoesTerceiroPgto_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRuvUtilRubricaESocial_U.h"

namespace corvane {

using namespace fw;

namespace {

// The menu test compares category, caption, order and right with these facts, so a change here
// needs the same change there.
constexpr TnFatosClasse kFatosTerceiroPgtoServicoVariavel{
    .categoria = menu::kTerceirosServicosVariaveis,
    .caption = "Terceiro Serviço Variável",
    .ordem = 130,
    .tabela = "TERCEIROPGTOSERVICOVARIAVEL",
    .sql = "SELECT T.* FROM TERCEIROPGTOSERVICOVARIAVEL T ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, T.SEQ, "
           "T.CODIGOSERVICO"};
constexpr TnFatosClasse kFatosConsultaTerceiroPgtoServicoVariavel =
    ConsultaDe(kFatosTerceiroPgtoServicoVariavel, {.categoria = menu::kConsultaTerceirosServicos,
                                                   .caption = "Terceiro Serviço Variável",
                                                   .ordem = 130,
                                                   .direito = TnDireitoClasse::NaoControlado});

}  // namespace

void TnRuvDMTerceiroPgtoServicoVariavel::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                          const TnModulos& rodando) {
  TnAction* principal =
      AdicionarActionDe<TnRuvDMTerceiroPgtoServicoVariavel>(lista, kFatosTerceiroPgtoServicoVariavel, executar, rodando);
  // A null principal leaves no caption, class or right to copy, so the second entry is not built
  // either.
  if (!principal || (!rodando.count(0) && !rodando.count(4) && !rodando.count(9))) return;
  // Caption, class and right are taken from the main action, so the two entries stay alike; the
  // right is borrowed by name, which is why the main action comes first.
  lista.Adicionar(kActTerceiroPgtoServicoVariavelConsultas)
      .SetCategoria(std::string(menu::kConsultasProduto.caminho))
      .SetCaption(principal->Caption())
      .SetOrdem(0)
      .SetClasseDM(principal->ClasseDM())
      .SetOnExecute(executar)
      .EmprestarDireitoDe(principal->Nome());
}

void TnRuvDMTerceiroPgtoServicoVariavel::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  // Replaces the filter the base call left for this field instead of adding to it, so the base
  // call has to come first.
  if (IguaisSemCaixa(campo.Nome(), "CODIGOSERVICO")) filtro = kFiltroServicoDoUsuario;
}

void TnRuvDMTerceiroPgtoServicoVariavel::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarOrigemProvento();
  ChecarVigenciaRubrica();
}

// A new proceeds service: of the GPS origin of the payment it belongs to
// (0 when the payment is not found).
void TnRuvDMTerceiroPgtoServicoVariavel::ChecarOrigemProvento() {
  const TnClientDataSet& ds = nClientDataSet();
  // Edited rows are not checked again, so a stored row can be corrected even if its payment's
  // origin has changed since.
  if (ds.State() != TnDataSetState::dsInsert) return;
  const TnValor origem = PegarValorCampo(
      Contexto().Conexao(), "TERCEIROPGTO", "GPSORIGEM",
      "CODIGOEMPRESA = :E AND CODIGOTERC = :T AND COMPET = :C AND SEQ = :S",
      {{"E", ds.FieldByName("CODIGOEMPRESA").Valor()}, {"T", ds.FieldByName("CODIGOTERC").Valor()},
       {"C", ds.FieldByName("COMPET").Valor()}, {"S", ds.FieldByName("SEQ").Valor()}});
  // A payment whose GPSORIGEM is null also counts as origin 0. In the tests the payment has origin
  // 1: service 13202, proceeds of origin 2, is refused, while 13203, a deduction, passes.
  if (ProventoDeOutraOrigemGPS(Contexto().Conexao(), ds.FieldByName("CODIGOSERVICO").Valor(),
                               origem.EhNulo() ? 0 : static_cast<int>(origem.ComoInteger())))
    throw EnField("CODIGOSERVICO", kMsgServicoProventoOrigemGPS);
}

// The service's eSocial rubric in force at the row's competence.
void TnRuvDMTerceiroPgtoServicoVariavel::ChecarVigenciaRubrica() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& servico = ds.FieldByName("CODIGOSERVICO");
  const TnField& compet = ds.FieldByName("COMPET");
  if (servico.EhNulo()) return;
  // Unlike the origin check this runs on edits too. An empty competence is passed on as a default
  // date.
  const payroll::TnRuvUtilRubricaESocial rubrica(
      payroll::TnRuvTabConsultaRubrica::Servico, static_cast<int>(servico.ComoInteger()),
      compet.EhNulo() ? TnData() : compet.ComoData(), true, payroll::TnRuvTipoValidaRubrica::Lancamento);
  rubrica.ExecutarValidacaoVigenciaESocial(compet.Rotulo());
}

}  // namespace corvane

namespace nRuvDMTerceiroPgtoServicoVariavel_U {
namespace {
// The facts are constexpr, so they are ready before this object is built, whatever the order of
// static initialisation. The empty first argument means this unit has no start or finish routine
// of its own.
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMTerceiroPgtoServicoVariavel>(
                                       corvane::kFatosTerceiroPgtoServicoVariavel),
                                   fw::Classe<corvane::TnRuvDCTerceiroPgtoServicoVariavel>(
                                       corvane::kFatosConsultaTerceiroPgtoServicoVariavel));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTerceiroPgtoServicoVariavel_U
