#include "nRuvDMFuncExameMed_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nChecagensExameMedico_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncExameMed_U_test {

using namespace fw;
using namespace bookkeeping;
using fw::teste::Data;
namespace {

// The demo company's examinations (the demo's registry: 1 Admissional, 2
// Periódico, 4 Toxicológico Periódico; 59 seeded as type 9), saved with the
// eSocial layer that records for real. The company sends the SST events
// from 13/10/2021 and keeps no PCMSO; Carla (contract 3) was admitted on
// 17/03/2025, Bruno (contract 2) on 03/06/2024.
class RuvDMFuncExameMedTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    InstalarCamadaESocialReal(Contexto());
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS2200", "ESOCIALDADOSS2220", "ESOCIALDADOSS2221"});
    Semear("EXAMEMEDICO", {{"CODIGOEXAMEMED", TnValor(59)}, {"DESCREXAMEMED", TnValor("Outros")},
                           {"MESESRENOV", TnValor(0)}, {"TIPOEXAMEMED", TnValor(9)}});
    eSocialRuv().Recarregar();
    SelecionarDemo();
  }
  TnRuvDMFuncExameMed& Tela() { return Abrir<TnRuvDMFuncExameMed>("TnRuvDMFuncExameMed"); }
  // A new examination typed as a person does and saved: "" or the error.
  std::string Incluir(TnRuvDMFuncExameMed& dm, int contrato, int exame, const char* data, TnParesCampo mais = {}) {
    TnParesCampo pares{{"CODIGOEMPRESA", "1"},
                       {"CODIGOFUNCCONTR", std::to_string(contrato)},
                       {"CODIGOEXAMEMED", std::to_string(exame)},
                       {"DATAEXAME", data}};
    pares.insert(pares.end(), mais.begin(), mais.end());
    return Erro(dm, [&] { IncluirRegistro(dm, pares); });
  }
  // The same with every value set as stored, past the field rules (the
  // checks of the save alone).
  std::string Gravar(TnRuvDMFuncExameMed& dm, std::map<std::string, TnValor> valores) {
    return Erro(dm, [&] {
      TnClientDataSet& ds = dm.nClientDataSet();
      ds.Append();
      for (const auto& [campo, valor] : valores) ds.FieldByName(campo).DefinirValor(valor);
      dm.Gravar();
    });
  }
  std::string Eventos() {
    return Linhas("SELECT EVENTO, OPERACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOESOCIALTRANSACAO < 1000 ORDER BY CODIGOESOCIALTRANSACAO");
  }
  std::string Complementares(int contrato) {
    return Linhas("SELECT SEQEXAME, CODIGOPROCEDIMENTOSDIAG, DATAREALIZACAOEXAME FROM FUNCEXAMEMEDCOMPLEM WHERE "
                  "CODIGOFUNCCONTR = " + std::to_string(contrato) + " ORDER BY DATAEXAME, SEQEXAME");
  }
  void OpcaoPPPSST(int opcao, int pcmso = 0) {
    Conexao().Executar("UPDATE CFGPPPSST SET UTILIZAPPPSST = " + std::to_string(opcao) +
                       ", POSSUIPCMSO = " + std::to_string(pcmso) + " WHERE CODIGOEMPRESA = 1 AND DATAINICIOPPPSST > '1900-01-01'");
    eSocialRuv().AtualizarPPPSST(1);
  }
};

// A certificate records the worker's S-2200 when it is missing and then its
// S-2220, and gets its clinical evaluation; the next one records only its
// S-2220.
TEST_P(RuvDMFuncExameMedTeste, AsoGravaS2220DepoisDaAdmissaoEAvaliacaoClinica) {
  auto& dm = Tela();
  EXPECT_EQ(Incluir(dm, 3, 2, "10/06/2025", {{"RESULTADOASO", "1"}, {"CODIGOCORPOCLINICO", "1"}}), "");
  EXPECT_EQ(Eventos(), "S-2200,1;S-2220,1;");
  EXPECT_EQ(Complementares(3), "1,295,10/06/2025;");
  EXPECT_EQ(Incluir(dm, 3, 2, "10/06/2026", {{"RESULTADOASO", "1"}, {"CODIGOCORPOCLINICO", "1"}}), "");
  EXPECT_EQ(Eventos(), "S-2200,1;S-2220,1;S-2220,1;");
  EXPECT_EQ(Linhas("SELECT ORIGEMDADO FROM FUNCEXAMEMED WHERE CODIGOFUNCCONTR = 3"), "2;2;");
}

// A toxicological examination records S-2221 and no complementary
// examination; one that is no certificate (9) records nothing.
TEST_P(RuvDMFuncExameMedTeste, EventoPeloTipoDoExame) {
  auto& dm = Tela();
  EXPECT_EQ(Incluir(dm, 3, 4, "10/09/2025",
                    {{"CODIGOOUTEMPEMP", "80"}, {"CODIGOEXAMETOXICOLOGICO", "AB123456789"}, {"CODIGOCORPOCLINICO", "1"}}),
            "");
  EXPECT_EQ(Eventos(), "S-2200,1;S-2221,1;");
  EXPECT_EQ(Linhas("SELECT CNPJLAB FROM FUNCEXAMEMED WHERE CODIGOFUNCCONTR = 3"), "45.432.100/0001-25;");
  EXPECT_EQ(Incluir(dm, 3, 59, "11/09/2025"), "");
  EXPECT_EQ(Eventos(), "S-2200,1;S-2221,1;");
  EXPECT_EQ(Complementares(3), "");
}

// A company whose PPP/SST row sends no SST (0) records no S-2220, and before
// its SST obligation date neither.
TEST_P(RuvDMFuncExameMedTeste, SemEnvioDeSSTNaoGravaEvento) {
  auto& dm = Tela();
  EXPECT_EQ(Incluir(dm, 3, 2, "12/10/2021", {{"CODIGOCORPOCLINICO", "1"}}), "");
  EXPECT_EQ(Eventos(), "");
  OpcaoPPPSST(kPPPSSTNaoUtiliza);
  EXPECT_EQ(Incluir(dm, 3, 2, "10/06/2025", {{"CODIGOCORPOCLINICO", "1"}}), "");
  EXPECT_EQ(Eventos(), "");
  EXPECT_EQ(Complementares(3), "1,295,12/10/2021;1,295,10/06/2025;");
}

// An admission examination more than 30 days before the admission asks;
// "Não" cancels. One admission examination per contract.
TEST_P(RuvDMFuncExameMedTeste, ExameAdmissionalAntecipadoPergunta) {
  auto& dm = Tela();
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Incluir(dm, 3, 1, "14/02/2025", {{"CODIGOCORPOCLINICO", "1"}}), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto,
            "Data Exame/ASO informada é inferior a 30 dias da Admissão ou Transferência. Deseja continuar?");
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Não", "Sim"}));
  auto& semPergunta = Responder();
  EXPECT_EQ(Incluir(dm, 3, 1, "15/02/2025", {{"CODIGOCORPOCLINICO", "1"}}), "");
  EXPECT_TRUE(semPergunta.Perguntas().empty());
  EXPECT_EQ(Incluir(dm, 3, 1, "17/03/2025", {{"CODIGOCORPOCLINICO", "1"}}),
            std::string("CODIGOEXAMEMED: ") + kMsgExameAdmissionalRepetido);
}

// The toxicological data under the technical note (from 01/08/2024): the
// laboratory's CNPJ, the code of two letters and nine digits, a laboratory
// with a CNPJ; an examination before the note skips them.
TEST_P(RuvDMFuncExameMedTeste, ToxicologicoDaNotaTecnica) {
  Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", TnValor(88)}, {"NOMEOUTEMP", TnValor("Laboratório Pessoa Física")},
                          {"TIPOOUTEMP", TnValor(1)}, {"TIPOINSCR", TnValor(1)}, {"INSCRFEDERAL", TnValor("123.456.789-09")}});
  Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOOUTEMP", TnValor(88)}, {"TIPOOUTEMP", TnValor(1)}});
  struct Caso {
    const char* data;
    std::map<std::string, TnValor> valores;
    std::string erro;
  };
  const std::vector<Caso> casos{
      {"01/09/2025", {{"CODIGOEXAMETOXICOLOGICO", TnValor("AB123456789")}, {"CNPJLAB", TnValor("45.432.100/0001-25")}}, ""},
      {"02/09/2025", {{"CODIGOEXAMETOXICOLOGICO", TnValor("A1123456789")}, {"CNPJLAB", TnValor("45.432.100/0001-25")}},
       kMsgCodigoToxicologicoInvalido},
      {"03/09/2025", {{"CODIGOEXAMETOXICOLOGICO", TnValor("AB12345678X")}, {"CNPJLAB", TnValor("45.432.100/0001-25")}},
       kMsgCodigoToxicologicoInvalido},
      {"04/09/2025", {{"CODIGOEXAMETOXICOLOGICO", TnValor("AB123456789ZZ")}, {"CNPJLAB", TnValor("45.432.100/0001-25")}}, ""},
      {"05/09/2025", {{"CODIGOEXAMETOXICOLOGICO", TnValor("AB123456789")}, {"CNPJLAB", TnValor("45.432.100/0001-26")}},
       kMsgCNPJLaboratorioInvalido},
      {"06/09/2025", {{"CODIGOEXAMETOXICOLOGICO", TnValor("AB123456789")}, {"CNPJLAB", TnValor("00.000.000/0000-00")}},
       kMsgCNPJLaboratorioInvalido},
      {"07/09/2025",
       {{"CODIGOEXAMETOXICOLOGICO", TnValor("AB123456789")}, {"CNPJLAB", TnValor("45.432.100/0001-25")},
        {"CODIGOOUTEMPEMP", TnValor(88)}},
       std::string("CODIGOOUTEMPEMP: ") + kMsgLaboratorioSemCNPJ},
      {"31/07/2024", {{"CODIGOEXAMETOXICOLOGICO", TnValor("11")}}, ""},
  };
  auto& dm = Tela();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data);
    std::map<std::string, TnValor> valores{{"CODIGOEMPRESA", TnValor(1)},  {"CODIGOFUNCCONTR", TnValor(2)},
                                           {"CODIGOEXAMEMED", TnValor(4)}, {"DATAEXAME", TnValor(Data(c.data))},
                                           {"CODIGOCORPOCLINICO", TnValor(1)}};
    for (const auto& [campo, valor] : c.valores) valores[campo] = valor;
    EXPECT_EQ(Gravar(dm, valores), c.erro);
  }
}

// Without a responsible the council checks are passed over, the doctor's
// and the company's still run; with the PCMSO the responsible's council
// must be a CRM (by its abbreviation, any case).
TEST_P(RuvDMFuncExameMedTeste, ConselhoDoResponsavelMedicoEEmpresa) {
  Semear("CORPOCLINICO", {{"CODIGOCORPOCLINICO", TnValor(2)}, {"NOME", TnValor("Dentista")}, {"ORGAOCLASSE", TnValor(2)},
                          {"INSCRICAOORGAOCLASSE", TnValor("999")}, {"UFORGAOCLASSE", TnValor("SP")}});
  Semear("CONSELHOPROFIS", {{"CODIGOCONSELHO", TnValor(901)}, {"SIGLACONSELHO", TnValor("crm")}});
  Semear("CONSELHOPROFIS", {{"CODIGOCONSELHO", TnValor(902)}, {"SIGLACONSELHO", TnValor("CRO")}});
  Conexao().Executar("UPDATE TERCEIRO SET CODIGOCONSELHO = 902 WHERE CODIGOTERC = 51");
  auto& dm = Tela();
  const auto exame = [&](const char* data, std::map<std::string, TnValor> mais) {
    std::map<std::string, TnValor> v{{"CODIGOEMPRESA", TnValor(1)},  {"CODIGOFUNCCONTR", TnValor(3)},
                                     {"CODIGOEXAMEMED", TnValor(2)}, {"DATAEXAME", TnValor(Data(data))},
                                     {"CODIGOCORPOCLINICO", TnValor(1)}};
    for (const auto& [campo, valor] : mais) v[campo] = valor;
    return Gravar(dm, v);
  };
  EXPECT_EQ(exame("01/07/2025", {{"CODIGOCORPOCLINICO", TnValor(2)}}),
            std::string("CODIGOCORPOCLINICO: ") + kMsgMedicoEmitenteSemCRM);
  OpcaoPPPSST(kPPPSSTEnviaSST, 1);
  EXPECT_EQ(exame("03/07/2025", {{"RESPONSAVEL", TnValor(1)}, {"CODIGOFUNCCONTRRESP", TnValor(2)}}),
            std::string("CODIGOFUNCCONTRRESP: ") + kMsgConselhoContratoInvalido);
  EXPECT_EQ(exame("04/07/2025", {{"RESPONSAVEL", TnValor(2)}, {"CODIGOTERC", TnValor(51)}}),
            std::string("CODIGOTERC: ") + kMsgConselhoTerceiroInvalido);
  Conexao().Executar("UPDATE FUNCPESSOA SET CODIGOCONSELHO = 901 WHERE CODIGOFUNCPESSOA = 2");
  EXPECT_EQ(exame("05/07/2025", {{"RESPONSAVEL", TnValor(1)}, {"CODIGOFUNCCONTRRESP", TnValor(2)},
                                 {"CODIGOEMPRESP", TnValor(1)}}),
            "");
  OpcaoPPPSST(kPPPSSTEnviaSST, 0);
  Conexao().Executar("DELETE FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = 1");
  EXPECT_EQ(exame("06/07/2025", {}), std::string("CODIGOFUNCCONTR: ") + kMsgEmpresaSemFolha);
}

// Option 0 empties the six PPP fields on every save.
TEST_P(RuvDMFuncExameMedTeste, OpcaoZeroLimpaOsCamposPPP) {
  OpcaoPPPSST(kPPPSSTNaoUtiliza);
  Semear("NATUREZAEXAME", {{"CODIGONATUREXAME", TnValor(1)}, {"DESCRREDUZNATUR", TnValor("Clínico")},
                           {"DESCRNATUREZAPPP", TnValor("Exame clínico")}});
  auto& dm = Tela();
  EXPECT_EQ(Gravar(dm, {{"CODIGOEMPRESA", TnValor(1)},   {"CODIGOFUNCCONTR", TnValor(3)},
                        {"CODIGOEXAMEMED", TnValor(2)},  {"DATAEXAME", TnValor(Data("01/07/2025"))},
                        {"CODIGOCORPOCLINICO", TnValor(1)}, {"EXAMERSPPP", TnValor("S")},
                        {"RESULTEXAME", TnValor(2)},     {"ALTEREXAME", TnValor(2)},
                        {"ORIGEMEXAME", TnValor(1)},     {"CODIGONATUREXAME", TnValor(1)},
                        {"CODIGOEMPRESP", TnValor(1)}}),
            "");
  EXPECT_EQ(Linhas("SELECT EXAMERSPPP, RESULTEXAME, ALTEREXAME, ORIGEMEXAME, CODIGONATUREXAME, CODIGOEMPRESP FROM "
                   "FUNCEXAMEMED WHERE CODIGOFUNCCONTR = 3"),
            ",,,,,;");
}

// With the PPP of before the SST events (option 1) the result is required,
// but not of an imported row.
TEST_P(RuvDMFuncExameMedTeste, LinhaImportadaPoupadaDasChecagensPPP) {
  Conexao().Executar("DELETE FROM CFGPPPSST WHERE CODIGOEMPRESA = 1 AND DATAINICIOPPPSST > '1900-01-01'");
  Conexao().Executar("UPDATE CFGPPPSST SET UTILIZAPPPSST = 1 WHERE CODIGOEMPRESA = 1");
  eSocialRuv().AtualizarPPPSST(1);
  auto& dm = Tela();
  const std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(3)},
                                             {"CODIGOEXAMEMED", TnValor(2)},
                                             {"DATAEXAME", TnValor(Data("01/07/2025"))},
                                             {"RESPONSAVEL", TnValor(1)}, {"CODIGOFUNCCONTRRESP", TnValor(2)},
                                             {"CODIGOCORPOCLINICO", TnValor(1)}};
  Conexao().Executar("INSERT INTO CONSELHOPROFIS (CODIGOCONSELHO, SIGLACONSELHO) VALUES (901, 'CRM')");
  Conexao().Executar("UPDATE FUNCPESSOA SET CODIGOCONSELHO = 901 WHERE CODIGOFUNCPESSOA = 2");
  EXPECT_EQ(Gravar(dm, linha), std::string("RESULTEXAME: ") + kMsgResultadoExameInvalido);
  dm.SetImportacao(true);
  EXPECT_EQ(Gravar(dm, linha), "");
}

// The eSocial action is on for a certificate from the SST obligation date,
// for a toxicological examination from the technical note's date, never
// for type 9.
TEST_P(RuvDMFuncExameMedTeste, AcaoESocialPelaDataEPeloTipo) {
  for (const auto& [exame, data] : {std::pair{2, "12/10/2021"}, std::pair{4, "31/07/2024"}, std::pair{4, "01/08/2024"},
                                    std::pair{59, "01/08/2025"}})
    Semear("FUNCEXAMEMED", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(3)},
                            {"CODIGOEXAMEMED", TnValor(exame)}, {"DATAEXAME", TnValor(Data(data))},
                            {"ORIGEMDADO", TnValor(2)}, {"CODIGOUSUARIO", TnValor(0)}});
  auto& dm = Tela();
  std::string habilitadas;
  for (const auto& [exame, data] : {std::pair{2, "10/03/2025"}, std::pair{2, "12/10/2021"}, std::pair{4, "31/07/2024"},
                                    std::pair{4, "01/08/2024"}, std::pair{59, "01/08/2025"}}) {
    const int contrato = exame == 2 && std::string(data) == "10/03/2025" ? 1 : 3;
    ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;CODIGOEXAMEMED;DATAEXAME",
                                           TnValores{TnValor(contrato), TnValor(exame), TnValor(Data(data))}))
        << exame << " " << data;
    dm.AtualizarAcoesModulo();
    habilitadas += dm.AcaoGerarTransacaoHabilitada() ? "1" : "0";
  }
  EXPECT_EQ(habilitadas, "10010");
}

TEST_P(RuvDMFuncExameMedTeste, ConfiguracaoExtraTrazAOpcaoPPP) {
  auto& dm = Tela();
  EXPECT_EQ(dm.PegarJsonConfigExtra(), "{\"gUtilPPP\":2}");
  auto metodo = MetodoCloud(kClasseFuncExameMed, "PegarJsonConfigExtra");
  ASSERT_TRUE(metodo.has_value());
  EXPECT_EQ((*metodo)(dm, "{}"), "{\"gUtilPPP\":2}");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncExameMedTeste);

}  // namespace
}  // namespace nRuvDMFuncExameMed_U_test
}  // namespace corvane
