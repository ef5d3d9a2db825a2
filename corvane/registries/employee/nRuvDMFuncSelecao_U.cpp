#include "nRuvDMFuncSelecao_U.h"

#include <cstdint>
#include <optional>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvAcoesCadastro_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kMsgEmpresaSelecaoInvalida = "Código da Empresa inválido!";
constexpr const char* kMsgContratoSelecaoInvalido = "Código de Contrato Inválido!";
constexpr const char* kMsgCodigoSelecaoInvalido = "Código da Seleção Inválido!";

constexpr std::int16_t kOrigemDigitada = 2;

// The other rows of the row's contract and selection.
constexpr const char* kOutrasDoContrato =
    "CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOSELECAO = :PCODIGOSELECAO AND CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
    "AND SEQ <> :PSEQ";

constexpr TnFatosClasse kFatosFuncSelecao{.categoria = menu::kFuncionariosCadastros,
                                          .caption = "Seleções dos Funcionários",
                                          .ordem = 35,
                                          .tabela = "FUNCSELECAO",
                                          .sql = "SELECT T.* FROM FUNCSELECAO T ORDER BY T.CODIGOEMPRESA, "
                                                 "T.CODIGOFUNCCONTR, T.CODIGOSELECAO, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaFuncSelecao = ConsultaDe(
    kFatosFuncSelecao,
    {.categoria = menu::kConsultaFuncionariosCadastros,
     .caption = "Funcionário / Seleção",
     .ordem = 30,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.CODIGOSELECAO, S.DESCRSELECAO, T.SEQ, "
            "T.COMPETINICIAL, T.COMPETFINAL FROM FUNCSELECAO T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = "
            "T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
            "C.CODIGOFUNCPESSOA JOIN SELECAO S ON S.CODIGOSELECAO = T.CODIGOSELECAO "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOSELECAO, T.SEQ"});

}  // namespace

// ---------------------------------------------------------------- row

// Who typed the row and when, as it is typed; the row is always typed here.
void TnRuvDMFuncSelecao::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  ds.FieldByName("ORIGEMDADO").DefinirValor(kOrigemDigitada);
}

// Only worker selections are offered.
void TnRuvDMFuncSelecao::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisao::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOSELECAO")) RestringirTipoSelecao(filtro, kTipoSelecaoFuncionario);
}

// ---------------------------------------------------------------- checks

// A selection that is not found fails like one of another kind.
void TnRuvDMFuncSelecao::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  const std::optional<int> tipo = TipoDaSelecao(*this);
  if (!tipo || *tipo != kTipoSelecaoFuncionario) throw std::runtime_error(kMsgTipoSelecaoInvalido);
}

void TnRuvDMFuncSelecao::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) < 1) throw EnField("CODIGOEMPRESA", kMsgEmpresaSelecaoInvalida);
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) < 1)
    throw EnField("CODIGOFUNCCONTR", kMsgContratoSelecaoInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOSELECAO")) < 1) throw EnField("CODIGOSELECAO", kMsgCodigoSelecaoInvalido);
  const TnField& seq = ds.FieldByName("SEQ");
  ChecarFaixaCompetencias(ds, "FUNCSELECAO", kOutrasDoContrato,
                          {{"PCODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                           {"PCODIGOSELECAO", ds.FieldByName("CODIGOSELECAO").Valor()},
                           {"PCODIGOFUNCCONTR", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                           {"PSEQ", seq.EhNulo() ? TnValor(-1) : seq.Valor()}},
                          "CODIGOFUNCCONTR");
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCFuncSelecao::DepoisConfigurar() {
  TnDMConsultaRescisao::DepoisConfigurar();
  RotularCampoJuntado(nClientDataSet(), "NOMEFUNC", "Nome");
  RotularCampoJuntado(nClientDataSet(), "DESCRSELECAO", "Descrição da Seleção");
}

}  // namespace corvane

namespace nRuvDMFuncSelecao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncSelecao>(corvane::kFatosFuncSelecao),
                                   fw::Classe<corvane::TnRuvDCFuncSelecao>(corvane::kFatosConsultaFuncSelecao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncSelecao_U
