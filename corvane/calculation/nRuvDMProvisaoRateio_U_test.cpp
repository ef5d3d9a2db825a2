#include "nRuvDMProvisaoRateio_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDMProvisao13Rat_U.h"
#include "nRuvDMProvisaoFerRat_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMProvisaoRateio_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

const char* const kValores13[] = {"AJUSTE",     "MES",        "PAGO",     "DIFERPGTO",     "AJUSTEINSS", "MESINSS",
                                  "PAGOINSS",   "DIFERPGTOINSS", "AJUSTEFGTS", "MESFGTS",  "PAGOFGTS",   "DIFERPGTOFGTS",
                                  "AJUSTEPIS",  "MESPIS",     "PAGOPIS",  "DIFERPGTOPIS"};
const char* const kValoresTerco[] = {"AJUSTE1TERC", "MES1TERC", "PAGO1TERC"};

// The demo's contract 1 (Ana) in March 2025, the competence selected.
class ProvisaoRateioTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"PROVISAO13RAT", "PROVISAOFERRAT"});
    Chaves("1", "1");
  }

  void Chaves(const char* utilRateio, const char* rateioGerencial) {
    Contexto().SetarValorExternalVar("gUtilRateio", utilRateio);
    Contexto().SetarValorExternalVar("gRateioGerencial", rateioGerencial);
  }

  // A 13th-salary row of contract 1 in March with every amount typed.
  static TnParesCampo Linha13(TnParesCampo extra) {
    TnParesCampo campos = {{"CODIGOFUNCCONTR", "1"}, {"COMPET", "01/03/2025"}};
    for (const char* nome : kValores13) campos.push_back({nome, "0"});
    campos.push_back({"MES", "150,00"});
    for (auto& par : extra) campos.push_back(par);
    return campos;
  }
  static TnParesCampo LinhaFerias(TnParesCampo extra) {
    TnParesCampo campos = {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/02/2025"}, {"COMPET", "01/03/2025"},
                           {"MES1TERC", "50,00"}};
    for (auto& par : extra) campos.push_back(par);
    return campos;
  }
};

TEST_P(ProvisaoRateioTeste, ClassesComODireitoDasProvisoes) {
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    int ordem;
    TnDireitoClasse direito;
    const char* direitoDe;
    const char* chave;
    int tipo;
  };
  const Caso casos[] = {
      {kClasseProvisao13Rat, "00 Áreas de Trabalho\\08 Provisões", "Provisão 13º Salário Rateio", 8,
       TnDireitoClasse::EmprestadoDe, kClasseProvisao13, "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET;SEQ", 1},
      {kClasseConsultaProvisao13Rat, "00 Áreas de Trabalho\\08 Provisões", "Consulta 13º Salário Rateio", 9,
       TnDireitoClasse::NaoControlado, "", "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET;SEQ", 2},
      {kClasseProvisaoFerRat, "02 Funcionários\\080 Provisões", "Provisões Férias Rateio", 0,
       TnDireitoClasse::EmprestadoDe, kClasseProvisaoFerias, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;COMPET;SEQ", 1},
      {kClasseConsultaProvisaoFerRat, "01 Cadastros\\00 Consultas\\02 Funcionários\\080 Provisões",
       "Provisões Férias Rateio", 0, TnDireitoClasse::NaoControlado, "",
       "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;COMPET;SEQ", 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    const TnFatosClasse* fatos =
        ConferirFatos({c.classe, c.categoria, c.caption, c.ordem, c.direito, c.tipo, c.chave}).FatosClasse();
    ASSERT_NE(fatos, nullptr);
    EXPECT_EQ(fatos->direitoDe, c.direitoDe);
  }
  EXPECT_EQ(Abrir(kClasseProvisao13Rat).PegarVerificaSelecao(),
            "CodigoEmpresa;Compet_MAIORIGUAL;Compet_MENORIGUAL;DataDem_MAIORIGUAL");
  EXPECT_EQ(Abrir(kClasseProvisaoFerRat).PegarVerificaSelecao(), "CodigoEmpresa;Compet_MAIORIGUAL;DataDem_MAIORIGUAL");
}

// A new vacation row starts with zeros in every amount; a 13th-salary row
// starts empty.
TEST_P(ProvisaoRateioTeste, LinhaNovaDeFeriasComZerosDe13Vazia) {
  auto& ferias = Abrir(kClasseProvisaoFerRat);
  ferias.nClientDataSet().Append();
  std::vector<const char*> nomes(std::begin(kValores13), std::end(kValores13));
  nomes.insert(nomes.end(), std::begin(kValoresTerco), std::end(kValoresTerco));
  for (const char* nome : nomes) {
    SCOPED_TRACE(nome);
    const TnField& f = ferias.nClientDataSet().FieldByName(nome);
    ASSERT_FALSE(f.EhNulo());
    EXPECT_TRUE(f.ComoDecimal() == TnDecimal());
  }
  ferias.Cancelar();
  auto& decimo = Abrir(kClasseProvisao13Rat);
  decimo.nClientDataSet().Append();
  for (const char* nome : kValores13) {
    SCOPED_TRACE(nome);
    EXPECT_TRUE(decimo.nClientDataSet().FieldByName(nome).EhNulo());
  }
  decimo.Cancelar();
}

// The other company shows only while gUtilRateio is on, the cost centre
// only while gRateioGerencial is on.
TEST_P(ProvisaoRateioTeste, ColunasPelasChavesDaEmpresa) {
  struct Caso {
    const char* utilRateio;
    const char* rateioGerencial;
    bool outraEmpresa;
    bool centroCusto;
  };
  const Caso casos[] = {{"0", "0", false, false}, {"1", "0", true, false}, {"0", "1", false, true}, {"1", "1", true, true}};
  for (const Caso& c : casos)
    for (const char* classe : {kClasseProvisao13Rat, kClasseProvisaoFerRat}) {
      SCOPED_TRACE(std::string(classe) + " " + c.utilRateio + c.rateioGerencial);
      Chaves(c.utilRateio, c.rateioGerencial);
      auto& dm = Abrir(classe);
      EXPECT_EQ(dm.EstadoCampo("CODIGOOUTEMP").visible, c.outraEmpresa);
      EXPECT_EQ(dm.EstadoCampo("CODIGOCENTROCUSTO").visible, c.centroCusto);
      EXPECT_FALSE(dm.EstadoCampo("SEQ").visible);
      EXPECT_FALSE(dm.EstadoCampo("ORIGEMDADO").visible);
      InstanciasDM(Contexto()).DestruirDMDefinitivo(classe);
    }
}

// First failure wins, and the row stays in the edit buffer. (A negative
// code is refused as it is typed.)
TEST_P(ProvisaoRateioTeste, ChecagensDaLinha) {
  struct Caso {
    bool ferias;
    TnParesCampo campos;
    std::string erro;
  };
  const Caso casos[] = {
      {false, {{"CODIGOEMPRESA", "0"}}, kMsgEmpresaInvalida},
      {false, {{"CODIGOFUNCCONTR", "0"}}, kMsgContratoInvalidoRateio},
      {false, {{"COMPET", ""}}, kMsgCompetenciaInvalida},
      {false, {{"ORIGEMDADO", "4"}}, kMsgOrigemInvalidaRateio},
      {false, {{"SEQ", "0"}}, kMsgSequenciaInvalidaRateio},
      {true, {{"CODIGOFUNCCONTR", "0"}}, kMsgContratoInvalidoRateio},
      {true, {{"COMPET", ""}}, kMsgCompetenciaInvalida},
      {true, {{"DATAINICIAL", ""}}, kMsgDataInicialVaziaRateio},
      {true, {{"ORIGEMDADO", "0"}}, kMsgOrigemInvalidaRateio},
      {true, {{"SEQ", "0"}}, kMsgSequenciaInvalidaRateio},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro + (c.ferias ? " férias" : " 13º"));
    auto& dm = Abrir(c.ferias ? kClasseProvisaoFerRat : kClasseProvisao13Rat);
    EXPECT_EQ(Erro([&] { Digitar(dm, c.ferias ? LinhaFerias(c.campos) : Linha13(c.campos)); }), c.erro);
    EXPECT_TRUE(dm.nClientDataSet().EmEdicao());
    dm.Cancelar();
  }
  EXPECT_EQ(Linhas("SELECT SEQ FROM PROVISAO13RAT"), "");
}

// Typed rows are numbered from 1 within their provision row, stamped with
// the user and the moment, and typed (2) whatever origin they had; the
// amounts are not compared with the provision.
TEST_P(ProvisaoRateioTeste, LinhasDigitadasNumeradasECarimbadas) {
  auto& decimo = Abrir(kClasseProvisao13Rat);
  EXPECT_EQ(Erro(decimo,
                 [&] {
                   Digitar(decimo, Linha13({{"CODIGOCENTROCUSTO", "10"}}));
                   Digitar(decimo, Linha13({{"ORIGEMDADO", "1"}, {"CODIGOOUTEMP", ""}}));
                   decimo.Gravar();
                 }),
            "");
  auto& ferias = Abrir(kClasseProvisaoFerRat);
  EXPECT_EQ(Erro(ferias,
                 [&] {
                   Digitar(ferias, LinhaFerias({}));
                   ferias.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, COALESCE(CODIGOCENTROCUSTO, 0), MES, ORIGEMDADO, "
                   "CASE WHEN DATAHORALCTO IS NULL THEN 0 ELSE 1 END FROM PROVISAO13RAT ORDER BY SEQ"),
            "1,1,1,10,150.00,2,1;1,1,2,0,150.00,2,1;");
  EXPECT_EQ(Linhas("SELECT SEQ, MES, MES1TERC, PAGO1TERC, ORIGEMDADO FROM PROVISAOFERRAT"),
            "1,0.00,50.00,0.00,2;");
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(ProvisaoRateioTeste);

}  // namespace nRuvDMProvisaoRateio_U_test
}  // namespace corvane
