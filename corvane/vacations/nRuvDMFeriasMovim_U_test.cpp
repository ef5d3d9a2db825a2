#include "nRuvDMFeriasMovim_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nRuvDCEventoFeriasMovim_U.h"
#include "corvane/payitems/nRuvValidacoesEventos_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nIncidenciasESocial_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nRuvDMFeriasMovim_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(FeriasMovimMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  ConferirAcoes({{"TnRuvDMFeriasMovim", "02 Funcionários\\050 Férias", "Movimento de Férias", 0, true, ""},
                 {"TnRuvDCFeriasMovim", "01 Cadastros\\00 Consultas\\02 Funcionários\\050 Férias",
                  "Movimento de Férias", 0, false, ""}});
}

constexpr const char* kNaoPermitido = "CODIGOEVENTO: Alteração/Insersão não Permitida";

// Ana's vacation from 01/07/2025 (period 01/02/2024, receipt 1 of the
// demo, last day 30/07/2025), with pay items of each structure the rules
// read: 4990 an ordinary one, 4991 the one third, 4995 its difference, 4986
// a worker-credit loan, 4987 a judicial alimony, 4988 an IRRF incidence not
// in the eSocial table; Ana has the alimony beneficiaries 1 to 3.
class FeriasMovimTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Contexto().SetarValorExternalVar("gCompetCalculo", "01/03/2025");
    Esvaziar({"FERIASMOVIM"});
    Item(4990, "01.03");
    Item(4991, "03.01.50.01");
    Item(4995, "03.01.50.02");
    Item(4986, kEstruturaEmprestimoCreditoTrabalhador);
    Item(4987, "01.03", 55);
    Item(4988, "01.03");
    ExecutarSQLDireto("UPDATE EVENTO SET INCIDESOCIALIRRF = '99' WHERE CODIGOEVENTO = 4988");
    for (int benef : {1, 2, 3})
      Semear("PENSAOJUD", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOBENEF", benef},
                           {"NOMEBENEF", "Beneficiado " + std::to_string(benef)}});
  }
  void Item(int codigo, const char* estrutura, int proced = 3) {
    Semear("EVENTO", {{"CODIGOEVENTO", codigo}, {"DESCREVENTO", "Item"}, {"CODIGOPROCED", proced},
                      {"REFEREVENTO", 2}, {"CODIGOESTRUT", estrutura}});
  }
  void SegundoRecibo(const char* percentual) {
    Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1},
                            {"CODIGOFUNCCONTR", 1},
                            {"DATAINICIAL", Data("01/02/2024")},
                            {"DATAINICIALFERIAS", Data("01/07/2025")},
                            {"SEQRECIBOFERIAS", 2},
                            {"PERCENTUALRECIBOFERIAS", TnDecimal::DeTexto(percentual)}});
  }
  TnDMClientDataSet& Modulo() { return Abrir("TnRuvDMFeriasMovim"); }
  void Fechar() { InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFeriasMovim"); }
  // An entry of Ana's receipt, the fields given replacing the usual ones.
  static TnParesCampo Campos(const TnParesCampo& trocas) {
    TnParesCampo campos{{"CODIGOEMPRESA", "1"},         {"CODIGOFUNCCONTR", "1"},   {"DATAINICIAL", "01/02/2024"},
                        {"DATAINICIALFERIAS", "01/07/2025"}, {"SEQRECIBOFERIAS", "1"}, {"CODIGOEVENTO", "4990"},
                        {"VALOREVENTO", "10"}};
    for (const auto& [campo, valor] : trocas) {
      auto it = std::find_if(campos.begin(), campos.end(), [&](const auto& p) { return p.first == campo; });
      if (it != campos.end())
        it->second = valor;
      else
        campos.emplace_back(campo, valor);
    }
    return campos;
  }
  static std::string Incluir(TnDMClientDataSet& dm, const TnParesCampo& trocas = {}) {
    return Erro(dm, [&] {
      Digitar(dm, Campos(trocas));
      dm.Gravar();
    });
  }
  std::string Incluir(const TnParesCampo& trocas = {}) { return Incluir(Modulo(), trocas); }
  std::string Gravadas() {
    return Linhas("SELECT SEQRECIBOFERIAS, CODIGOEVENTO, SEQ, CODIGOBENEF, VALOREVENTO, REFEREVENTO, ORIGEMDADO "
                  "FROM FERIASMOVIM ORDER BY SEQRECIBOFERIAS, CODIGOEVENTO, SEQ");
  }
  // The module as the receipt opens it: the detail of Ana's receipt.
  TnDMClientDataSet& DetalheDoRecibo() {
    TnDMClientDataSet& recibo = Abrir("TnRuvDMReciboFerias");
    EXPECT_TRUE(recibo.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {1, 1}));
    return recibo.CriarDetalhe(TnInfoDetalhe{.classe = "TnRuvDMFeriasMovim",
                                             .camposMestre = kLigacaoFeriasMovim,
                                             .camposDetalhe = kLigacaoFeriasMovim,
                                             .nome = {},
                                             .titulo = {}});
  }
};

// The amount not typed is 0, the origin "Digitado" and the sequence numbers
// the receipt's entries.
TEST_P(FeriasMovimTeste, GravaDigitadoComZerosESequencia) {
  EXPECT_EQ(Incluir(), "");
  EXPECT_EQ(Incluir({{"CODIGOEVENTO", "4991"}, {"VALOREVENTO", "0"}, {"REFEREVENTO", "2,5"}}), "");
  EXPECT_EQ(Gravadas(), "1,4990,1,,10.00,0.00,2;1,4991,2,,0.00,2.50,2;");
}

// The plain checks, each bound to its field, in the order of the save.
TEST_P(FeriasMovimTeste, CamposObrigatorios) {
  struct Caso {
    TnParesCampo trocas;
    std::string erro;
  };
  const std::vector<Caso> casos{
      {{{"CODIGOEMPRESA", "0"}}, "CODIGOEMPRESA: Código da Empresa inválido!"},
      {{{"CODIGOEVENTO", "0"}}, "CODIGOEVENTO: Código do Evento Inválido!"},
      {{{"CODIGOEVENTO", "4444"}}, "CODIGOEVENTO: Código do Evento Inválido!"},
      {{{"CODIGOEVENTO", "5020"}}, "CODIGOEVENTO: Código do Evento Inválido!"},
      {{{"CODIGOFUNCCONTR", "0"}}, "CODIGOFUNCCONTR: Código de Contrato Inválido!"},
      {{{"CODIGOEVENTO", "0"}, {"CODIGOFUNCCONTR", "0"}}, "CODIGOEVENTO: Código do Evento Inválido!"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Incluir(c.trocas), c.erro);
    Fechar();
  }
  EXPECT_EQ(Gravadas(), "");
}

// The same pay item twice on one receipt is refused at the insertion of the
// second; a beneficiary tells two entries apart only when both carry one.
// Editing a stored entry never runs the duplicate check.
TEST_P(FeriasMovimTeste, LancamentoDuplicado) {
  auto& dm = Modulo();
  EXPECT_EQ(Incluir(dm), "");
  EXPECT_EQ(Incluir(dm), kMsgFeriasMovimDuplicado);
  SegundoRecibo("50");
  EXPECT_EQ(Incluir(dm, {{"SEQRECIBOFERIAS", "2"}}), "") << "another receipt";
  struct Caso {
    const char* benef;
    std::string erro;
  };
  for (const Caso& c : {Caso{"1", ""}, Caso{"2", ""}, Caso{"1", kMsgFeriasMovimDuplicado},
                        Caso{"", kMsgFeriasMovimDuplicado}})
    EXPECT_EQ(Incluir(dm, {{"CODIGOEVENTO", "4987"}, {"CODIGOBENEF", c.benef}}), c.erro) << c.benef;
  ASSERT_TRUE(dm.nClientDataSet().Locate("SEQRECIBOFERIAS;CODIGOEVENTO", {1, 4990}));
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "VALOREVENTO", "25");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Gravadas(),
            "1,4987,3,1,10.00,0.00,2;1,4987,4,2,10.00,0.00,2;1,4990,1,,25.00,0.00,2;2,4990,2,,10.00,0.00,2;");
}

// The one-third rule as the save applies it: the first receipt takes any
// item; a second receipt at 0 % only the one third or its difference; a
// second receipt with a percentage any item.
TEST_P(FeriasMovimTeste, UmTercoNoSegundoRecibo) {
  struct Caso {
    const char* percentual;
    const char* seq;
    const char* evento;
    std::string erro;
  };
  const std::vector<Caso> casos{{"0", "1", "4990", ""},           {"0", "2", "4990", kNaoPermitido},
                                {"0", "2", "4991", ""},           {"0", "2", "4995", ""},
                                {"50", "2", "4990", ""},          {"50", "2", "4991", ""}};
  for (const Caso& c : casos) {
    Esvaziar({"FERIASMOVIM"});
    ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE SEQRECIBOFERIAS = 2");
    SegundoRecibo(c.percentual);
    EXPECT_EQ(Incluir({{"SEQRECIBOFERIAS", c.seq}, {"CODIGOEVENTO", c.evento}}), c.erro)
        << c.percentual << " " << c.seq << " " << c.evento;
    Fechar();
  }
}

// The worker-credit loans are refused whatever the row holds; the alimony
// asks its beneficiary; an item inactive in the company is not offered by
// the lookup, so it is refused as typed.
TEST_P(FeriasMovimTeste, EventosRecusados) {
  Item(4985, "01.03");
  SegundoRecibo("50");
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 4985}, {"DATAINICIAL", Data("01/01/2025")},
                       {"STATUS", 2}, {"IDETABRUBREXTERIOR", "N"}});
  struct Caso {
    TnParesCampo trocas;
    std::string erro;
  };
  const std::string credito = std::string("CODIGOEVENTO: ") + kMsgEmprestimoCredito;
  const std::vector<Caso> casos{
      {{{"CODIGOEVENTO", "4986"}}, credito},
      {{{"CODIGOEVENTO", "4986"}, {"SEQRECIBOFERIAS", "2"}, {"REFEREVENTO", "1"}}, credito},
      {{{"CODIGOEVENTO", "4987"}}, std::string("CODIGOBENEF: ") + TValidacoesEventos().MensagemBeneficiarioObrigatorio()},
      {{{"CODIGOEVENTO", "4987"}, {"CODIGOBENEF", "3"}}, ""},
      {{{"CODIGOEVENTO", "4985"}}, std::string("CODIGOEVENTO: ") + kMsgFeriasMovimEventoInvalido},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Incluir(c.trocas), c.erro);
    Fechar();
  }
}

// Opened alone the module has no receipt: the rubric and incidence checks
// wait for the receipt's dates. Under the receipt the incidence is read at
// the vacation's last day; the key comes from the receipt.
TEST_P(FeriasMovimTeste, IncidenciaSoComORecibo) {
  EXPECT_EQ(Incluir({{"CODIGOEVENTO", "4988"}}), "");
  Esvaziar({"FERIASMOVIM"});
  Fechar();
  TnDMClientDataSet& detalhe = DetalheDoRecibo();
  EXPECT_EQ(Erro(detalhe,
                 [&] {
                   Digitar(detalhe, {{"CODIGOEVENTO", "4988"}, {"VALOREVENTO", "10"}});
                   detalhe.Gravar();
                 }),
            "CODIGOEVENTO: " + payroll::MensagemIncidenciaIRRFInexistente(99));
  EXPECT_EQ(Erro(detalhe,
                 [&] {
                   Digitar(detalhe, {{"CODIGOEVENTO", "4990"}, {"VALOREVENTO", "10"}});
                   detalhe.Gravar();
                 }),
            "");
  EXPECT_EQ(Gravadas(), "1,4990,1,,10.00,0.00,2;");
}

// The class type: shown and required for a teacher only where the company
// calculates teachers by class type; a class type given is always one of
// the worker's teacher contracts.
TEST_P(FeriasMovimTeste, TipoAulaDoProfessor) {
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET FORMACALCULO = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  Esvaziar({"FUNCCONTRATOPROF"});
  Semear("FUNCCONTRATOPROF", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOPROFTIPOAULA", 1},
                              {"DATAINICIAL", Data("01/01/2025")}, {"STATUS", 1}, {"CODIGOMOTIVO", 1}});
  const std::string semContrato = std::string("CODIGOPROFTIPOAULA: ") + kMsgSemContratoTipoAula;
  struct Caso {
    const char* utilCalcProf;
    const char* tipoAula;
    std::string erro;
  };
  for (const Caso& c : {Caso{"1", "", std::string("CODIGOPROFTIPOAULA: ") + kMsgTipoAulaObrigatorio},
                        Caso{"1", "1", ""}, Caso{"1", "7", semContrato}, Caso{"0", "", ""},
                        Caso{"0", "7", semContrato}}) {
    Esvaziar({"FERIASMOVIM"});
    Contexto().SetarValorExternalVar("gUtilCalcProf", c.utilCalcProf);
    auto& dm = Modulo();
    EXPECT_EQ(dm.EstadoCampo("CODIGOPROFTIPOAULA").visible, std::string(c.utilCalcProf) == "1") << c.utilCalcProf;
    EXPECT_EQ(Incluir(dm, {{"CODIGOPROFTIPOAULA", c.tipoAula}}), c.erro) << c.utilCalcProf << " " << c.tipoAula;
    Fechar();
  }
}

// The link of the pay item: the desktop's lookup and register.
TEST_P(FeriasMovimTeste, LigacaoDoEvento) {
  for (const char* lookup : {"TnRuvDCEventoFeriasMovim", "TnRuvDCOFEventoFeriasMovim"})
    EXPECT_NE(nFindClass(lookup), nullptr) << lookup;
  auto& dm = Modulo();
  EXPECT_TRUE(dm.LookupDisponivel("CODIGOEVENTO"));
  const TnFieldDefinicao& evento = dm.GetDefinicao("CODIGOEVENTO");
  EXPECT_EQ(evento.LinkLookupDataSetNome(), kLookupEventoFeriasMovim);
  EXPECT_EQ(evento.LinkLookupCadastro(), "TnRuvDMEvento");
  EXPECT_EQ(evento.LinkLookupResultField(), "DescrEvento");
  dm.nClientDataSet().Append();
  DigitarCampo(dm, "CODIGOEVENTO", "4990");
  const TnValores descricao = dm.EdFindValueDataSetLookup("CODIGOEVENTO");
  ASSERT_EQ(descricao.size(), 1u);
  EXPECT_EQ(descricao[0].ComoString(), "Item");
  dm.Cancelar();
}

// The pay item opens the reference or the value, and the beneficiary for an
// alimony (procedure 55).
TEST_P(FeriasMovimTeste, CamposDeEntradaPeloEvento) {
  Semear("EVENTO", {{"CODIGOEVENTO", 4984}, {"DESCREVENTO", "Horas"}, {"CODIGOPROCED", 1}, {"REFEREVENTO", 1},
                    {"CODIGOESTRUT", "01.03"}});
  auto& dm = Modulo();
  struct Caso {
    const char* evento;
    bool referencia, valor, benef;
  };
  for (const Caso& c : {Caso{"4984", true, false, false}, Caso{"4987", false, true, true},
                        Caso{"4990", true, true, false}}) {
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "CODIGOEVENTO", c.evento);
    EXPECT_EQ(dm.EstadoCampo("REFEREVENTO").enabled, c.referencia) << c.evento;
    EXPECT_EQ(dm.EstadoCampo("VALOREVENTO").enabled, c.valor) << c.evento;
    EXPECT_EQ(dm.EstadoCampo("CODIGOBENEF").enabled, c.benef) << c.evento;
    dm.Cancelar();
  }
}

// An hours item's reference is typed as time and kept in minutes, and reads
// as time again in the form and the receipt's grid.
TEST_P(FeriasMovimTeste, ReferenciaDoEventoDeHorasEmHoras) {
  Semear("EVENTO", {{"CODIGOEVENTO", 4984}, {"DESCREVENTO", "Horas"}, {"CODIGOPROCED", 1}, {"REFEREVENTO", 1},
                    {"CODIGOESTRUT", "01.03"}});
  auto& dm = Modulo();
  TnParesCampo campos = Campos({{"CODIGOEVENTO", "4984"}, {"REFEREVENTO", "2:30"}});
  std::erase_if(campos, [](const auto& p) { return p.first == "VALOREVENTO"; });
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, campos);
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Gravadas(), "1,4984,1,,0.00,150.00,2;");
  TnField& referencia = dm.nClientDataSet().FieldByName("REFEREVENTO");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(4984)}));
  EXPECT_EQ(referencia.Text(), "02:30");
  std::string celula;
  ASSERT_TRUE(dynamic_cast<fw::ITnTextosGrade&>(dm).TextoDaCelula(0, referencia, celula));
  EXPECT_EQ(celula, "02:30");
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "REFEREVENTO", "duas"); }),
            std::string("REFEREVENTO: ") + payroll::kMsgReferenciaEmHoras);
  dm.Cancelar();
}

// Each class opens on the demo company and leaves nothing open behind it.
TEST_P(FeriasMovimTeste, AbreEFechaSemDeixarInstancias) {
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  for (const char* classe :
       {"TnRuvDMFeriasMovim", "TnRuvDCFeriasMovim", "TnRuvDCEventoFeriasMovim", "TnRuvDCOFEventoFeriasMovim"}) {
    EXPECT_EQ(Erro([&] { instancias.CriarDM(classe); }), "") << classe;
    EXPECT_EQ(Erro([&] { instancias.DestruirDMDefinitivo(classe); }), "") << classe;
    EXPECT_EQ(instancias.InstanciasAbertas().size(), 0u) << "left open by " << classe;
  }
}

// In the cloud the lookup is the cloud's and the entry options' expressions
// stand for the rules of the desktop.
TEST_P(FeriasMovimTeste, ExpressoesDaNuvem) {
  ModosHost(Contexto()).cloud = true;
  auto& dm = Modulo();
  EXPECT_EQ(dm.GetDefinicao("CODIGOEVENTO").LinkLookupDataSetNome(), kLookupCloudEventoFeriasMovim);
  EXPECT_EQ(dm.GetDefinicao("REFEREVENTO").Expressao(TnSlotExpressao::Valor),
            "IF(  EXTERNO(\"VERIFICACAMPOREFERENCIA\", [CODIGOEVENTO]),  REFEREVENTO,  0)");
  EXPECT_EQ(dm.GetDefinicao("CODIGOBENEF").Expressao(TnSlotExpressao::Enabled),
            "EXTERNO(\"ESTRUTURAUSACODBENEF\",[CODIGOEVENTO])");
  EXPECT_TRUE(dm.GetDefinicao("CODIGOBENEF").Enabled());
  // The save keeps only the amount the pay item takes: 4984 by reference.
  Semear("EVENTO", {{"CODIGOEVENTO", 4984}, {"DESCREVENTO", "Horas"}, {"CODIGOPROCED", 1}, {"REFEREVENTO", 1},
                    {"CODIGOESTRUT", "01.03"}});
  EXPECT_EQ(Erro(dm,
                 [&] {
                   TnParesCampo campos = Campos({{"CODIGOEVENTO", "4984"}, {"REFEREVENTO", "0:02"}});
                   campos.erase(std::remove_if(campos.begin(), campos.end(),
                                               [](const auto& p) { return p.first == "VALOREVENTO"; }),
                                campos.end());
                   dm.nClientDataSet().Append();
                   for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
                   dm.nClientDataSet().FieldByName("VALOREVENTO").DefinirValor(TnDecimal(5));
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Gravadas(), "1,4984,1,,0.00,2.00,2;");
  Fechar();
  ModosHost(Contexto()).cloud = false;
}

TAVIREL_NOS_DOIS_MOTORES(FeriasMovimTeste);

}  // namespace
}  // namespace nRuvDMFeriasMovim_U_test
}  // namespace corvane
