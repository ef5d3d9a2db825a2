#include "nRuvDMFuncQualif_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncQualif_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Ana (contract 1) admitted on 01/02/2024; Bruno (2) is a contract of the
// same company that can be the institution.
class RuvDMFuncQualifTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCQUALIF", "FUNCADICIONAL"});
    Semear("QUALIFICACAO", {{"CODIGOQUALIF", 91}, {"DESCRQUALIF", "Brigadista"}});
  }
  TnRuvDMFuncQualif& Qualificacoes() { return Abrir<TnRuvDMFuncQualif>("TnRuvDMFuncQualif"); }
  static TnParesCampo Linha(const char* inicio = "01/03/2024") {
    return {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", inicio}, {"DATAFINAL", "31/03/2024"}, {"CODIGOQUALIF", "91"}};
  }
};

TEST_P(RuvDMFuncQualifTeste, TrocarInstituicaoDeContratoParaTerceiroNaoGuardaContrato) {
  auto& dm = Qualificacoes();
  TnParesCampo campos = Linha();
  campos.insert(campos.end(), {{"TIPOINSTITUICAO", "1"}, {"CODIGOFUNCCONTRINSTITUICAO", "2"},
                               {"TIPOINSTITUICAO", "2"}, {"CODIGOTERC", "50"}});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT TIPOINSTITUICAO, CODIGOFUNCCONTRINSTITUICAO, CODIGOTERC FROM FUNCQUALIF"), "2,,50;");
}

TEST_P(RuvDMFuncQualifTeste, InstituicaoDoTipoEscolhidoEObrigatoria) {
  auto& dm = Qualificacoes();
  TnParesCampo campos = Linha();
  campos.push_back({"TIPOINSTITUICAO", "1"});
  EXPECT_NE(Erro(dm, [&] { Digitar(dm, campos); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCQUALIF"), "0;");
  EXPECT_FALSE(dm.EstadoCampo("CODIGOTERC").enabled);
}

TEST_P(RuvDMFuncQualifTeste, InicioAntesDaAdmissaoEAceito) {
  auto& dm = Qualificacoes();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("10/01/2023")); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCQUALIF"), "10/01/2023;");
}

// Each row of the grid shows in its course result's colour; a row without
// a result in the normal one.
TEST_P(RuvDMFuncQualifTeste, LinhaNaCorDoStatus) {
  auto& dm = Qualificacoes();
  const char* status[] = {"1", "2", "3", ""};
  // After the selection's date, so that the grid lists every row.
  const char* inicios[] = {"01/04/2025", "05/04/2025", "10/04/2025", "15/04/2025"};
  for (int i = 0; i < 4; ++i) {
    TnParesCampo campos = Linha(inicios[i]);
    campos.push_back({"DATAFINAL", "30/04/2025"});
    if (*status[i]) campos.push_back({"STATUSQUALIFCURSO", status[i]});
    ASSERT_EQ(Erro(dm, [&] { Digitar(dm, campos); dm.Gravar(); }), "") << inicios[i];
  }
  dm.nClientDataSet().Refresh();
  std::string cores;
  for (int linha = 0; linha < dm.nClientDataSet().RecordCount(); ++linha) cores += dm.CorDaLinha(linha) + ";";
  EXPECT_EQ(cores, "green;red;blue;;");
  EXPECT_EQ(dm.CorDaLinha(4), "");
}

TEST_P(RuvDMFuncQualifTeste, Recusas) {
  struct Caso {
    const char *campo, *valor, *erro;
  };
  const Caso casos[] = {{"CODIGOQUALIF", "0", "CODIGOQUALIF: Código da Qualificação Inválido!"},
                        {"CODIGOFUNCCONTR", "0", "CODIGOFUNCCONTR: Código de Contrato Inválido!"}};
  auto& dm = Qualificacoes();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    TnParesCampo campos = Linha();
    campos.push_back({c.campo, c.valor});
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); dm.Gravar(); }), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCQUALIF"), "0;");
}

TEST_P(RuvDMFuncQualifTeste, SoAsQualificacoesDaEmpresaSaoOferecidas) {
  Semear("QUALIFICACAO", {{"CODIGOQUALIF", 92}, {"DESCRQUALIF", "Socorrista"}});
  Semear("QUALIFICACAOEMPRESA", {{"CODIGOEMPRESA", 1}, {"CODIGOQUALIF", 92}});
  auto& dm = Qualificacoes();
  std::string filtro;
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOQUALIF"), filtro);
  EXPECT_EQ(filtro, "CODIGOQUALIF IN (92)");
}

// A detail shown read only (a course's skills, which every worker of the
// course shares) is neither editable nor deleted with the master's row.
TEST_P(RuvDMFuncQualifTeste, DetalheSomenteLeituraNaoSeExcluiComOMestre) {
  Semear("FUNCADICIONAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data("01/02/2024")},
                           {"AGENTENOCIVO", "00"}, {"JAEXPOSTO", "0"}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                           {"DATAHORALCTO", TnDataHora::Agora()}});
  auto& dm = Qualificacoes();
  ASSERT_EQ(Erro(dm, [&] { Digitar(dm, Linha()); dm.Gravar(); }), "");
  TnInfoDetalhe info;
  info.classe = "TnRuvDMFuncAdicional";
  info.camposMestre = info.camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR";
  TnDMClientDataSet& detalhe = dm.CriarDetalhe(info);
  MostrarSomenteLeitura(detalhe);
  EXPECT_FALSE(detalhe.ActionHabilitada(TnDataSetAction::Edit));
  EXPECT_FALSE(detalhe.ActionHabilitada(TnDataSetAction::Delete));
  ASSERT_EQ(detalhe.nClientDataSet().RecordCount(), 1);
  auto& ds = dm.nClientDataSet();
  ds.First();
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCQUALIF"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCADICIONAL"), "1;");
}

// Without the course modules installed, the qualification opens without them.
TEST_P(RuvDMFuncQualifTeste, SemOsModulosDoCursoAbreSemDetalhes) {
  auto& dm = Qualificacoes();
  EXPECT_TRUE(dm.InfoDetalhes().empty());
  EXPECT_TRUE(dm.nClientDataSet().Active());
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncQualifTeste);

}  // namespace
}  // namespace nRuvDMFuncQualif_U_test
}  // namespace corvane
