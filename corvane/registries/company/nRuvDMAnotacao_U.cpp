#include "nRuvDMAnotacao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosAnotacao{.categoria = menu::kOutros,
                                       .caption = "Anotações",
                                       .ordem = 20,
                                       .tabela = "ANOTACAO",
                                       .sql = "SELECT T.* FROM ANOTACAO T ORDER BY T.CODIGOANOT"};
constexpr TnFatosClasse kFatosConsultaAnotacao = ConsultaDe(kFatosAnotacao, {.categoria = menu::kConsultaOutros,
                                                                             .caption = "Anotação",
                                                                             .ordem = 10,
                                                                             .direito = TnDireitoClasse::NaoControlado});
constexpr TnFatosClasse kFatosEmpAnotacao{
    .categoria = menu::kConfiguracoesGerais,
    .caption = "Anotações da Empresa",
    .ordem = 93,
    .tabela = "EMPANOTACAO",
    .sql = "SELECT T.* FROM EMPANOTACAO T ORDER BY T.CODIGOEMPRESA, T.DATAANOT, T.CODIGOANOT"};
constexpr TnFatosClasse kFatosConsultaEmpAnotacao =
    ConsultaDe(kFatosEmpAnotacao, {.categoria = menu::kConsultaConfiguracoesGerais,
                                   .caption = "Anotações da Empresa",
                                   .ordem = 100,
                                   .direito = TnDireitoClasse::NaoControlado,
                                   .sql = "SELECT T.CODIGOEMPRESA, T.DATAANOT, T.CODIGOANOT, A.DESCRANOT "
                                          "FROM EMPANOTACAO T JOIN ANOTACAO A ON A.CODIGOANOT = T.CODIGOANOT "
                                          "ORDER BY T.CODIGOEMPRESA, T.DATAANOT, T.CODIGOANOT"});

}  // namespace

// ---------------------------------------------------------------- note kinds

// Only informs; an import saves silently.
void TnRuvDMAnotacao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (Importacao()) return;
  const int codigo = InteiroOuZero(nClientDataSet().FieldByName("CODIGOANOT"));
  if (codigo == 998) nShowMessage(kMsgAnotacaoPPP);
  if (codigo == 999) nShowMessage(kMsgAnotacaoInforme);
}

void TnRuvDCAnotacao::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Descrição", "DESCRANOT");
}

// ---------------------------------------------------------------- company notes

void TnRuvDMEmpAnotacao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOANOT")) < 1) throw EnField("CODIGOANOT", kMsgCodigoAnotacaoInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) < 1)
    throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  const TnField& data = ds.FieldByName("DATAANOT");
  if (data.EhNulo() || data.ComoData().Dias() == 0) throw EnField("DATAANOT", kMsgDataAnotacaoVazia);
}

void TnRuvDCEmpAnotacao::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Data", "DATAANOT");
  nClientDataSet().AddIndex("Anotação", "CODIGOANOT");
}

void TnRuvDCEmpAnotacao::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  RotularCampoJuntado(nClientDataSet(), "DESCRANOT", "Descrição da Anotação");
}

}  // namespace corvane

namespace nRuvDMAnotacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMAnotacao>(corvane::kFatosAnotacao),
                                   fw::Classe<corvane::TnRuvDCAnotacao>(corvane::kFatosConsultaAnotacao),
                                   fw::Classe<corvane::TnRuvDMEmpAnotacao>(corvane::kFatosEmpAnotacao),
                                   fw::Classe<corvane::TnRuvDCEmpAnotacao>(corvane::kFatosConsultaEmpAnotacao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAnotacao_U
