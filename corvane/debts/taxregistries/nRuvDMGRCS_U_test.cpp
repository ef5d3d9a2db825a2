#include "nRuvDMGRCS_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMGRCS_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class GRCSTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"GRCS", "CALCCONTRSIND", "CREDITOINDEVSINDICAL", "CREDITOINDEVGPS", "CREDITOINDEVFEDERAL"});
    SelecionarDemo();
  }
  void EstabAtivo(const char* estab) { Contexto().SetarValorExternalVar("gCodigoEstab", estab); }
  static TnParesCampo Contribuicao(const char* contrato, const char* tipo) {
    return {{"CODIGOFUNCCONTR", contrato}, {"TIPOGRCS", tipo}, {"TOTALREM", "3000,00"}, {"VALORCONTRIB", "30,00"}};
  }
};

TEST(GRCSMenu, AcoesComCategoriaLegendaEDireito) {
  ConferirAcoes({
      {"TnRuvDMGRCS", "04 Cálculo\\085 Impostos/Pensão/Outros", "GRCS", 15, true, ""},
      {"TnRuvDCGRCS", "01 Cadastros\\00 Consultas\\04 Cálculo\\080 Impostos/Pensão/Outros", "GRCS", 20, false, ""},
      {"TnRuvDMCalcContrSind", "01 Cadastros\\000 Consulta", "CalcContrSind", 1, true, ""},
      {"TnRuvDCCalcContrSind", "01 Cadastros\\000 Consulta", "CalcContrSind", 1, false, ""},
      {"TnRuvDMCreditoIndevSindical", "01 Cadastros\\000 Consulta", "CreditoIndevSindical", 1, true, ""},
      {"TnRuvDCCreditoIndevSindical", "01 Cadastros\\000 Consulta", "CreditoIndevSindical", 1, false, ""},
      {"TnRuvDMCreditoIndevGPS", "01 Cadastros\\000 Consulta", "CreditoIndevGPS", 1, true, ""},
      {"TnRuvDCCreditoIndevGPS", "01 Cadastros\\000 Consulta", "CreditoIndevGPS", 1, false, ""},
      {"TnRuvDMCreditoIndevFederal", "01 Cadastros\\000 Consulta", "CreditoIndevFederal", 1, true, ""},
      {"TnRuvDCCreditoIndevFederal", "01 Cadastros\\000 Consulta", "CreditoIndevFederal", 1, false, ""},
  });
  // Only the GRCS editing module is a menu item; only the GRCS pair asks
  // for a company and a calculation period.
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  for (const char* classe :
       {"TnRuvDMGRCS", "TnRuvDCGRCS", "TnRuvDMCalcContrSind", "TnRuvDCCalcContrSind", "TnRuvDMCreditoIndevSindical",
        "TnRuvDCCreditoIndevSindical", "TnRuvDMCreditoIndevGPS", "TnRuvDCCreditoIndevGPS",
        "TnRuvDMCreditoIndevFederal", "TnRuvDCCreditoIndevFederal"}) {
    SCOPED_TRACE(classe);
    const TnMetaClasse* meta = nFindClass(classe);
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    const bool grcs = std::string(classe).ends_with("GRCS");
    EXPECT_EQ(lista.FindAction(std::string("act") + classe)->CriarMenu(), std::string(classe) == "TnRuvDMGRCS");
    EXPECT_EQ(meta->PegarVerificaSelecao(), grcs ? "CodigoEmpresa;CodigoPerCalculo" : "");
  }
}

// Typed by hand: origin 2 and the active establishment; imported: origin 3
// and the establishment of the file.
TEST_P(GRCSTeste, OrigemEEstabelecimentoDoDigitadoEDoImportado) {
  EstabAtivo("1");
  auto& dm = Abrir("TnRuvDMGRCS");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Contribuicao("1", "1"));
              dm.Gravar();
            }),
            "");
  dm.SetImportacao(true);
  EXPECT_EQ(Erro(dm, [&] {
              TnParesCampo campos = Contribuicao("2", "2");
              campos.push_back({"CODIGOESTAB", "3"});
              Digitar(dm, campos);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, TIPOGRCS, CODIGOESTAB, ORIGEMDADO, "
                   "CHAVEDEBITOSIND FROM GRCS ORDER BY CODIGOFUNCCONTR"),
            "1,1,1,1,1,2,;1,1,2,2,3,3,;");
}

// Without an active establishment the typed row names its own.
TEST_P(GRCSTeste, SemEstabelecimentoAtivoODigitadoValeTal) {
  EstabAtivo("");
  auto& dm = Abrir("TnRuvDMGRCS");
  dm.nClientDataSet().Append();
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("CODIGOESTAB").EhNulo());
  dm.Cancelar();
}

TEST_P(GRCSTeste, ChaveDeUmaLinhaGravadaNaoMuda) {
  auto& dm = Abrir("TnRuvDMGRCS");
  EstabAtivo("1");
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, Contribuicao("1", "1"));
              dm.Gravar();
            }),
            "");
  dm.nClientDataSet().Edit();
  EXPECT_NE(Erro([&] { DigitarCampo(dm, "TIPOGRCS", "2"); }), "");
  EXPECT_EQ(Erro(dm, [&] {
              DigitarCampo(dm, "VALORCONTRIB", "45,00");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT TIPOGRCS, VALORCONTRIB FROM GRCS"), "1,45.00;");
}

// The establishment lookup of the screen offers only the active establishment.
TEST_P(GRCSTeste, ConsultaDoEstabelecimentoSoOAtivo) {
  auto& dm = Abrir<TnRuvDMGRCS>("TnRuvDMGRCS");
  const TnField& estab = dm.nClientDataSet().FieldByName("CODIGOESTAB");
  const TnField& contrato = dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR");
  struct Caso {
    const char* ativo;
    const TnField* campo;
    const char* antes;
    const char* depois;
  };
  const Caso casos[] = {{"2", &estab, "", "CODIGOESTAB = 2"},
                        {"2", &estab, "STATUS = 1", "(STATUS = 1) and CODIGOESTAB = 2"},
                        {"", &estab, "STATUS = 1", "STATUS = 1"},
                        {"2", &contrato, "", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ativo) + " " + c.antes);
    EstabAtivo(c.ativo);
    std::string filtro = c.antes;
    dm.DepoisCriarFiltro(*c.campo, filtro);
    EXPECT_EQ(filtro, c.depois);
  }
}

TEST_P(GRCSTeste, ConsultaComNomeDoFuncionarioEOrdemPorNome) {
  Semear("GRCS", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 1}, {"TIPOGRCS", 1},
                  {"CODIGOESTAB", 1}, {"VALORCONTRIB", fw::teste::Dec("30.00")}, {"ORIGEMDADO", 1}});
  auto& dm = Abrir("TnRuvDCGRCS");
  const TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_FALSE(ds.FieldByName("NOMEFUNC").ComoString().empty());
  const auto nomes = ds.IndexNames();
  EXPECT_NE(std::find(nomes.begin(), nomes.end(), "Nome"), nomes.end());
}

TEST_P(GRCSTeste, CalculoContribuicaoComEmpresaInvalida) {
  auto& dm = Abrir("TnRuvDMCalcContrSind");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOEMPRESA", "0"}, {"CODIGOFUNCCONTR", "1"}, {"COMPET", "03/2025"}});
              dm.Gravar();
            }),
            "CODIGOEMPRESA: Código da empresa inválido!");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"COMPET", "03/2025"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET FROM CALCCONTRSIND"), "1,1,01/03/2025;");
}

// The GPS credit key is the table's alone; the union and federal keys are
// numbered within the company.
TEST_P(GRCSTeste, ChavesDosCreditosIndevidos) {
  struct Caso {
    const char* classe;
    const char* chave;
    bool repeteEntreEmpresas;
  };
  const Caso casos[] = {{"TnRuvDMCreditoIndevSindical", "CHAVECREDINDEVSIND", true},
                        {"TnRuvDMCreditoIndevFederal", "CHAVECREDINDEVFED", true},
                        {"TnRuvDMCreditoIndevGPS", "CHAVECREDINDEVGPS", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    auto& dm = Abrir(c.classe);
    for (const char* empresa : {"1", "2"}) {
      const std::string erro = Erro(dm, [&] {
        Digitar(dm, {{"CODIGOEMPRESA", empresa}, {c.chave, "7"}, {"CODIGOESTAB", "1"}, {"VALORCREDITO", "12,50"}});
        dm.Gravar();
      });
      if (std::string(empresa) == "1" || c.repeteEntreEmpresas)
        EXPECT_EQ(erro, "") << empresa;
      else
        EXPECT_NE(erro, "");
    }
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CHAVECREDINDEVSIND FROM CREDITOINDEVSINDICAL ORDER BY 1"), "1,7;2,7;");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CHAVECREDINDEVFED FROM CREDITOINDEVFEDERAL ORDER BY 1"), "1,7;2,7;");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CHAVECREDINDEVGPS FROM CREDITOINDEVGPS"), "1,7;");
}

TAVIREL_NOS_DOIS_MOTORES(GRCSTeste);

}  // namespace
}  // namespace nRuvDMGRCS_U_test
}  // namespace corvane
