/*
 * Links unions to selections over a range from COMPETINICIAL to COMPETFINAL. The field filters
 * narrow what can be picked, and ValidarDado then checks the row itself against the selection's
 * type and against the other rows of the same union and selection. Both row checks share one
 * condition and one parameter builder, so they agree on which rows count as others. A failed check
 * throws EnField, which names the field at fault.
 */
#include "nRuvDMSindSelecao_U.h"

#include <optional>

#include "frame/nCategoriasMenu_U.h"
#include "nRuvAcoesCadastro_U.h"
#include "nRuvDMSindicato_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// The other rows of the row's union and selection.
constexpr const char* kOutrasDaSelecao =
    "CODIGOSELECAO = :PCODIGOSELECAO AND CODIGOSIND = :PCODIGOSIND AND SEQ <> :PSEQ";

}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosSindSelecao{
    .categoria = menu::kSindicatos,
    .caption = "Seleções do sindicato",
    .ordem = 40,
    .tabela = "SINDSELECAO",
    .sql = "SELECT T.* FROM SINDSELECAO T ORDER BY T.CODIGOSIND, T.CODIGOSELECAO, T.SEQ"};
// Starts from the edit module's facts and replaces what is given here. The inner joins supply the
// two names and drop a link whose union or selection row does not exist.
constexpr TnFatosClasse kFatosConsultaSindSelecao = ConsultaDe(
    kFatosSindSelecao,
    {.categoria = menu::kConsultaSindicatos,
     .caption = "Sindicato / Seleção",
     .ordem = 30,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOSIND, T.CODIGOSELECAO, T.COMPETINICIAL, T.COMPETFINAL, S.NOMESIND, L.DESCRSELECAO "
            "FROM SINDSELECAO T JOIN SINDICATO S ON S.CODIGOSIND = T.CODIGOSIND "
            "JOIN SELECAO L ON L.CODIGOSELECAO = T.CODIGOSELECAO ORDER BY T.CODIGOSIND, T.CODIGOSELECAO"});
}  // namespace

// ---------------------------------------------------------------- selection

void TnRuvDMSindSelecao::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  // Only the selection field gets the type restriction, the same type that ChecarTipoSelecao
  // demands later. The union filter below is called for every field and receives the field to tell
  // them apart.
  if (IguaisSemCaixa(campo.Nome(), "CODIGOSELECAO")) RestringirTipoSelecao(filtro, kTipoSelecaoSindicato);
  FiltrarSindicatoDaEmpresa(campo, filtro);
}

// ---------------------------------------------------------------- checks

void TnRuvDMSindSelecao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarTipoSelecao();
  // Comes before the overlap check because two equal closed ranges also overlap; in the other
  // order the user would get the overlap message instead of the duplicate one.
  ChecarDuplicidade();
  ChecarSobreposicao();
}

// A selection that is not found fails like one of another kind.
void TnRuvDMSindSelecao::ChecarTipoSelecao() {
  const std::optional<int> tipo = TipoDaSelecao(*this);
  if (!tipo || *tipo != kTipoSelecaoSindicato) throw EnField("CODIGOSELECAO", kMsgTipoSelecaoInvalido);
}

namespace {
TnParametros ParametrosDaSelecao(const TnClientDataSet& ds) {
  // A new row may have no SEQ yet. In SQL, SEQ <> NULL is true for no row, so the checks would
  // find nothing; -1 keeps every stored row in, as long as no row uses -1 as its SEQ.
  const TnField& seq = ds.FieldByName("SEQ");
  return {{"PCODIGOSELECAO", ds.FieldByName("CODIGOSELECAO").Valor()},
          {"PCODIGOSIND", ds.FieldByName("CODIGOSIND").Valor()},
          {"PSEQ", seq.EhNulo() ? TnValor(-1) : seq.Valor()}};
}
}  // namespace

void TnRuvDMSindSelecao::ChecarDuplicidade() {
  const TnClientDataSet& ds = nClientDataSet();
  // Only the others' ranges are fetched, and TnValor does the comparing. An = in the statement
  // would never match two empty bounds, since SQL treats a comparison with NULL as unknown.
  auto outras = ExecutarSQL(std::string("SELECT COMPETINICIAL, COMPETFINAL FROM SINDSELECAO WHERE ") + kOutrasDaSelecao,
                            ParametrosDaSelecao(ds));
  const TnField& inicial = ds.FieldByName("COMPETINICIAL");
  const TnField& final = ds.FieldByName("COMPETFINAL");
  for (; !outras->Eof(); outras->Next())
    if (outras->FieldByName("COMPETINICIAL").Valor() == inicial.Valor() &&
        outras->FieldByName("COMPETFINAL").Valor() == final.Valor())
      throw EnField("CODIGOSIND", kMsgRegistroDuplicidade);
}

// Two ranges meet when each begins before the other ends; an open end meets all.
void TnRuvDMSindSelecao::ChecarSobreposicao() {
  const TnClientDataSet& ds = nClientDataSet();
  TnParametros p = ParametrosDaSelecao(ds);
  p.Adicionar("PCOMPETINICIAL", ds.FieldByName("COMPETINICIAL").Valor());
  p.Adicionar("PCOMPETFINAL", ds.FieldByName("COMPETFINAL").Valor());
  // Bounds are inclusive. Against a stored range of months 1 to 6, a new range 6 to 9 clashes,
  // since 1 <= 9 and 6 >= 6, while 7 to 9 passes, since 6 >= 7 fails. The IS NULL branches let a
  // stored row with an open bound pass that half of the test.
  if (PegarTemRegistro("SINDSELECAO", "SEQ",
                       std::string(kOutrasDaSelecao) +
                           " AND (COMPETINICIAL <= :PCOMPETFINAL OR COMPETINICIAL IS NULL)"
                           " AND (COMPETFINAL >= :PCOMPETINICIAL OR COMPETFINAL IS NULL)",
                       p))
    throw EnField("CODIGOSIND", kMsgCompetenciaJaVinculada);
}

void TnRuvDCSindSelecao::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("NOMESIND").SetDisplayLabel("Nome");
  GetDefinicao("DESCRSELECAO").SetDisplayLabel("Seleção");
  nClientDataSet().AddIndex("Nome Sindicato", "NOMESIND;DESCRSELECAO");
}

}  // namespace corvane

namespace nRuvDMSindSelecao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMSindSelecao>(corvane::kFatosSindSelecao),
                                   fw::Classe<corvane::TnRuvDCSindSelecao>(corvane::kFatosConsultaSindSelecao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSindSelecao_U
