#include "nRuvDMRefeicaoQtdeDet_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRegrasQuantidadeVale_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kClasseRefeicaoQtdeDet = "TnRuvDMRefeicaoQtdeDet";

constexpr TnFatosClasse kFatosRefeicaoQtdeDet{
    .categoria = menu::kRefeicoesConsulta,
    .caption = "Detalhamento Quantidades Refeições",
    .ordem = 5,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseRefeicaoQtde,
    .tabela = "REFEICAOQTDEDET",
    .sql = "SELECT T.* FROM REFEICAOQTDEDET T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOESCALAREFEICAO, "
           "T.COMPETREFEICAO, T.DATAREFEICAO, T.CODIGOOUTEMP, T.CODIGOTIPOREFEICAO"};
constexpr TnFatosClasse kFatosConsultaRefeicaoQtdeDet =
    ConsultaDe(kFatosRefeicaoQtdeDet, {.categoria = menu::kConsultaRefeicoes,
                                       .caption = "Detalhamento Quantidades Refeições",
                                       .direito = TnDireitoClasse::NaoControlado,
                                       .criarMenu = false});

constexpr const char* kTextoRefeicaoQtdeDetTotais =
    "SELECT SUM(QTDEREFEICAO) QTDEREFEICAO, SUM(VALORREFEICAO*QTDEREFEICAO) VALORREFEICAO FROM REFEICAOQTDEDET "
    "WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND CODIGOESCALAREFEICAO = "
    ":PCODIGOESCALAREFEICAO AND COMPETREFEICAO = :PCOMPETREFEICAO";

void RegistrarTotais() {
  RegistrarTotaisQuantidade(kClasseRefeicaoQtdeDet,
                            {kSQLRefeicaoQtdeDetTotais,
                             {{"CODIGOEMPRESA", false},
                              {"CODIGOFUNCCONTR", false},
                              {"CODIGOESCALAREFEICAO", false},
                              {"COMPETREFEICAO", true}},
                             "QTDEREFEICAO",
                             "VALORREFEICAO"},
                            "Qtde Refeições", "Valor Refeições");
}

void RemoverTotais() { RemoverTotaisQuantidade(kClasseRefeicaoQtdeDet); }

}  // namespace

// Rows brought by an import are told apart from the typed ones.
void TnRuvDMRefeicaoQtdeDet::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  if (campo || !nClientDataSet().EmEdicao()) return;
  const int origem = Importacao() ? kOrigemImportado : kOrigemDigitado;
  nClientDataSet().FieldByName("ORIGEMDADO").DefinirValor(static_cast<std::int16_t>(origem));
}

void TnRuvDMRefeicaoQtdeDet::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnData compet = DataOuZero(ds.FieldByName("COMPETREFEICAO"));
  ChecarUsuarioDaLinha(*this, "COMPETREFEICAO");
  ChecarJanelaCompetencia(compet, DataOuZero(ds.FieldByName("DATAREFEICAO")), "DATAREFEICAO");
}

}  // namespace corvane

namespace nRuvDMRefeicaoQtdeDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLRefeicaoQtdeDetTotais, corvane::kTextoRefeicaoQtdeDetTotais}},
     .aoIniciar = corvane::RegistrarTotais,
     .aoFinalizar = corvane::RemoverTotais},
    fw::Classe<corvane::TnRuvDMRefeicaoQtdeDet>(corvane::kFatosRefeicaoQtdeDet),
    fw::Classe<corvane::TnRuvDCRefeicaoQtdeDet>(corvane::kFatosConsultaRefeicaoQtdeDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRefeicaoQtdeDet_U
