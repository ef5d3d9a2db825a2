/*
 * Exercises the variable-services screen by typing rows as a user would, then comparing both the
 * error text and what reached the table. The fixture seeds one ended nature and four services on
 * top of the demo data, and the cases rely on the demo's payment for third party 51 in 05/2025.
 * The menu test stands apart from the fixture: it calls the static action builder with chosen
 * module sets and inspects the resulting list.
 */
#include "nRuvDMTerceiroPgtoServicoVariavel_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nFuncoesTerceiroPgto_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTerceiroPgtoServicoVariavel_U_test {

using namespace fw;
namespace {

// The demo's RPA of Marina (51, origin 1) in 05/2025; services 13201
// (proceeds of origin 1, nature 1000), 13202 (proceeds of origin 2), 13203
// (deduction) and 13204 (proceeds of origin 1 under a nature ended in 2024).
class RuvDMTerceiroPgtoServicoVariavelTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip inside the base SetUp returns only from that function, so without this test the
    // seeding below would still run.
    if (IsSkipped()) return;
    SelecionarDemo();
    // The nature ends in 12/2024, before the 05/2025 competence typed in the test, so a service
    // that uses it is out of force there.
    Semear("ESOCIALEVENTO", {{"CODIGOEVENTOESOCIAL", 1099}, {"NATUREZA", "Encerrada"},
                             {"DATAINICIAL", fw::teste::Data("01/01/2020")},
                             {"DATAFINAL", fw::teste::Data("31/12/2024")}});
    struct Servico {
      int codigo, tipo, origem, natureza;
    };
    // 13202 differs from 13201 only in origin and 13204 only in nature, apart from their codes, so
    // each refusal can have just one cause.
    for (const Servico& s : {Servico{13201, 1, 1, 1000}, Servico{13202, 1, 2, 1000}, Servico{13203, 3, 1, 9201},
                             Servico{13204, 1, 1, 1099}})
      Semear("SERVICOTERC", {{"CODIGOSERVICO", s.codigo}, {"DESCRSERVICO", "Serviço " + std::to_string(s.codigo)},
                             {"TIPOEVENTO", s.tipo}, {"ORIGEMGPS", s.origem}, {"CODIGOEVENTOESOCIAL", s.natureza}});
  }
  TnDMClientDataSet& Variaveis() { return Abrir("TnRuvDMTerceiroPgtoServicoVariavel"); }
};

// A new proceeds service of another origin than the payment's and a service
// whose rubric is not in force at the competence are refused; a deduction
// and a proceeds service of the payment's origin are kept.
TEST_P(RuvDMTerceiroPgtoServicoVariavelTeste, OrigemEVigenciaDoServico) {
  struct Caso {
    const char* servico;
    std::string erro;
  };
  // An empty text means the row must be saved. The refused rows come first, so the accepted ones
  // also show that the screen still works after a refusal.
  const Caso casos[] = {
      {"13202", std::string("CODIGOSERVICO: ") + kMsgServicoProventoOrigemGPS},
      {"13204", "A natureza da rubrica eSocial 1099 do evento 13204 não está vigente na competência 05/2025 "
                "(Competência)."},
      {"13203", ""},
      {"13201", ""},
  };
  TnDMClientDataSet& dm = Variaveis();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.servico);
    // Typing and saving share one lambda, so an error raised at either step is compared with the
    // expected text.
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOEMPRESA", "1"},
                             {"CODIGOTERC", "51"},
                             {"COMPET", "05/2025"},
                             {"SEQ", "1"},
                             {"CODIGOSERVICO", c.servico},
                             {"VALOR", "40,00"}});
                dm.Gravar();
              }),
              c.erro);
    // Drops the row that a refused save leaves in edit, so the next case starts on a new one.
    dm.Cancelar();
  }
  // The condition above 13200 keeps to the services seeded here. The absence of 13202 and 13204
  // proves that the refused rows wrote nothing, and the typed 40,00 reads back as 40.00.
  EXPECT_EQ(Linhas("SELECT CODIGOSERVICO, VALOR FROM TERCEIROPGTOSERVICOVARIAVEL WHERE CODIGOTERC = 51 "
                   "AND CODIGOSERVICO > 13200 ORDER BY CODIGOSERVICO"),
            "13201,40.00;13203,40.00;");
}

// The service lookup offers only the user's services.
TEST_P(RuvDMTerceiroPgtoServicoVariavelTeste, LookupSoDosServicosDoUsuario) {
  TnDMClientDataSet& dm = Variaveis();
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.FiltroLookup("CODIGOSERVICO"), kFiltroServicoDoUsuario);
  dm.Cancelar();
}

TEST_P(RuvDMTerceiroPgtoServicoVariavelTeste, MenuETwin) {
  ConferirFatos({"TnRuvDMTerceiroPgtoServicoVariavel", "03 Terceiros\\56 Servicos", "Terceiro Serviço Variável", 130,
                 TnDireitoClasse::Proprio, kTipoClasseCadastro, "CODIGOEMPRESA;CODIGOTERC;COMPET;SEQ;CODIGOSERVICO"});
  // The lookup shares the editable class's five-column key but sits in another menu branch and has
  // no controlled right.
  ConferirFatos({"TnRuvDCTerceiroPgtoServicoVariavel", "01 Cadastros\\00 Consultas\\03 Terceiros\\10 Servicos",
                 "Terceiro Serviço Variável", 130, TnDireitoClasse::NaoControlado, kTipoClasseConsulta,
                 "CODIGOEMPRESA;CODIGOTERC;COMPET;SEQ;CODIGOSERVICO"});
}

// The second entry under "00 Consultas" only for the product modules 0, 4 and 9.
TEST(RuvDMTerceiroPgtoServicoVariavelMenu, ConsultasDosModulosProduto) {
  struct Caso {
    TnModulos rodando;
    bool consultas;
  };
  // Module 5 shows that running just any further module beside payroll does not bring the second
  // entry.
  const Caso casos[] = {{{kModuloFolha}, false}, {{kModuloFolha, 0}, true}, {{kModuloFolha, 4}, true},
                        {{kModuloFolha, 9}, true}, {{kModuloFolha, 5}, false}};
  for (const Caso& c : casos) {
    TnActionList lista;
    TnRuvDMTerceiroPgtoServicoVariavel::GerarPrincAction(lista, {}, c.rodando);
    const TnAction* consultas = lista.FindAction(kActTerceiroPgtoServicoVariavelConsultas);
    // A failed ASSERT leaves the test at once, so a missing entry is never dereferenced below; the
    // printed number is the count of running modules, which helps to tell the cases apart.
    ASSERT_EQ(consultas != nullptr, c.consultas) << c.rodando.size();
    if (!consultas) continue;
    EXPECT_EQ(consultas->Categoria(), "00 Consultas");
    EXPECT_EQ(consultas->Caption(), "Terceiro Serviço Variável");
    EXPECT_EQ(consultas->Ordem(), 0);
    EXPECT_EQ(consultas->ClasseDM(), "TnRuvDMTerceiroPgtoServicoVariavel");
  }
}

// The TEST_P bodies above run only through this instantiation; the plain menu TEST does not depend
// on it.
TAVIREL_NOS_DOIS_MOTORES(RuvDMTerceiroPgtoServicoVariavelTeste);

}  // namespace
}  // namespace nRuvDMTerceiroPgtoServicoVariavel_U_test
}  // namespace corvane
