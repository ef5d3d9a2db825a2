#include "nRuvDMSindSelecao_U.h"

#include <optional>

#include "corvane/frame/nCategoriasMenu_U.h"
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
  if (IguaisSemCaixa(campo.Nome(), "CODIGOSELECAO")) RestringirTipoSelecao(filtro, kTipoSelecaoSindicato);
  FiltrarSindicatoDaEmpresa(campo, filtro);
}

// ---------------------------------------------------------------- checks

void TnRuvDMSindSelecao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarTipoSelecao();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& seq = ds.FieldByName("SEQ");
  ChecarFaixaCompetencias(ds, "SINDSELECAO", kOutrasDaSelecao,
                          {{"PCODIGOSELECAO", ds.FieldByName("CODIGOSELECAO").Valor()},
                           {"PCODIGOSIND", ds.FieldByName("CODIGOSIND").Valor()},
                           {"PSEQ", seq.EhNulo() ? TnValor(-1) : seq.Valor()}},
                          "CODIGOSIND");
}

// A selection that is not found fails like one of another kind.
void TnRuvDMSindSelecao::ChecarTipoSelecao() {
  const std::optional<int> tipo = TipoDaSelecao(*this);
  if (!tipo || *tipo != kTipoSelecaoSindicato) throw EnField("CODIGOSELECAO", kMsgTipoSelecaoInvalido);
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
