#include "nRuvDPConsultaIRRFTrabalhador_U.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ostrel/transactions/nRetornoS5002Teste_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nProcessoGrade_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nValor_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nRuvDPConsultaIRRFTrabalhador_U_test {
namespace {

using fw::TnValor;

constexpr const char* kClasse = "TnRuvDPConsultaIRRFTrabalhador";
constexpr const char* kReprocessamento = "Reprocessamento dos retornos do eSocial da empresa 1";

// The demo company's April, when its March pay was paid (04/04/2025) and
// its S-5002 returns fall: Ana (1) with a tax of 13,20, Bruno (2), Carla (3).
class ConsultaIRRFTrabalhadorTeste : public teste::TnTesteLoteRetornoS5002 {
 protected:
  void SetUp() override {
    teste::TnTesteLoteRetornoS5002::SetUp();
    for (const auto& [dono, tabela, arquivo] :
         {std::tuple{"corvane/debts", "RENDRECEBACUM", "rra.tbl"}, std::tuple{"corvane/debts", "IRRFFOLHA", "irrf.tbl"},
          std::tuple{"corvane/registries/company", "TERCEIRO", "terceiros.tbl"},
          std::tuple{"corvane/thirdparties", "TERCEIROPGTO", "terceiropgto.tbl"}})
      fw::teste::RegistrarDeclaracoesDoFonte(dono, tabela, arquivo);
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  // The payroll's IRRF of the March pay of a contract.
  void IRRF(int contrato, const char* base, const char* valor, int tipo = 1, int origem = 1) {
    Semear("IRRFFOLHA", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(contrato)},
                         {"ORIGEMIRRF", TnValor(origem)}, {"SEQ", TnValor(90 + tipo)}, {"CODIGOESTAB", TnValor(1)},
                         {"CODIGOPERCALCULO", TnValor(1)}, {"COMPET", TnValor(fw::TnData::DeAnoMesDia(2025, 3, 1))},
                         {"TIPOIRRF", TnValor(tipo)}, {"DATAPGTO", TnValor(fw::TnData::DeAnoMesDia(2025, 4, 4))},
                         {"BASEIRRF", TnValor(fw::TnDecimal::Ler(base).value())},
                         {"VALORIRRF", TnValor(fw::TnDecimal::Ler(valor).value())}, {"CODIGOIMPOSTO", TnValor(561)},
                         {"VARIACAOIMPOSTO", TnValor(2)}});
  }
  // A third party paid on 10/04/2025 for services of the codes given.
  void Terceiro(int codigo, const std::vector<std::pair<int, const char*>>& servicos) {
    Semear("TERCEIRO", {{"CODIGOTERC", TnValor(codigo)}, {"NOMETERC", TnValor("Terceiro " + std::to_string(codigo))},
                        {"CPFTERC", TnValor("98100000011")}});
    Semear("TERCEIROPGTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOTERC", TnValor(codigo)},
                            {"COMPET", TnValor(fw::TnData::DeAnoMesDia(2025, 4, 1))}, {"SEQ", TnValor(1)},
                            {"CODIGOESTAB", TnValor(1)}, {"CLASSIFORGAN", TnValor("1")},
                            {"DATAPGTO", TnValor(fw::TnData::DeAnoMesDia(2025, 4, 10))},
                            {"CODIGOIMPOSTOIRRF", TnValor(588)}, {"VARIACAOIMPOSTOIRRF", TnValor(6)}});
    for (const auto& [servico, valor] : servicos)
      Semear("TERCEIROPGTOSERVICO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOTERC", TnValor(codigo)},
                                     {"COMPET", TnValor(fw::TnData::DeAnoMesDia(2025, 4, 1))}, {"SEQ", TnValor(1)},
                                     {"CODIGOSERVICO", TnValor(servico)},
                                     {"VALOR", TnValor(fw::TnDecimal::Ler(valor).value())}});
  }

  struct TnResultado {
    std::string linhas;     // "code|RendTrib|BaseIRRF|BaseIRRFQ|VlrCRMen|ValorIRRFQ;" in the grid's order
    std::string cabecalho;  // the first row's
    std::string mensagens;
    std::string vermelhas;  // "code:field;" of the red cells
    std::optional<fw::TnTotaisGrade> totais;
  };
  TnResultado Rodar(const std::vector<std::pair<const char*, std::string>>& parametros) {
    report::TnSubProcesso p(kClasse);
    p->SetMsgTreeExibir(false);
    p->DefinirParametro("pCompet", "04/2025");
    for (const auto& [alias, valor] : parametros) p->DefinirParametro(alias, valor);
    EXPECT_TRUE(p->ExecutarProcesso());
    auto& tela = dynamic_cast<TnRuvDPConsultaIRRFTrabalhador&>(*p);
    fw::TnClientDataSet& g = tela.Tab(kGradeConsultaIRRFTrabalhador);
    TnResultado r;
    int linha = 0;
    for (g.First(); !g.Eof(); g.Next(), ++linha) {
      if (r.cabecalho.empty()) r.cabecalho = g.FieldByName("Cabecalho").ComoString();
      r.linhas += g.FieldByName("Codigo").ComoString();
      for (const char* campo : {"RendTrib", "BaseIRRF", "BaseIRRFQ", "VlrCRMen", "ValorIRRFQ"}) {
        const fw::TnField& f = g.FieldByName(campo);
        r.linhas += "|" + (f.EhNulo() ? std::string() : fw::TnDecimal::DeDouble(f.Valor().ComoDouble(), 2).ParaTexto());
      }
      r.linhas += ";";
      for (const char* campo : {"Codigo", "BaseIRRF", "BaseIRRFQ", "VlrCRMen", "ValorIRRFQ"})
        if (tela.CorDaCelula(kGradeConsultaIRRFTrabalhador, linha, campo) == "red")
          r.vermelhas += g.FieldByName("Codigo").ComoString() + ":" + campo + ";";
    }
    r.mensagens = p->Mensagens().EmTexto();
    r.totais = tela.TotaisGrade(kGradeConsultaIRRFTrabalhador);
    return r;
  }
};

// Each worker of the month with the return's figures beside the payroll's,
// under one header per company, establishment, month and receita; no
// reprocessing while the month has its information. A worker without the
// payroll's IRRF shows its base in red; with equal figures, nothing red.
TEST_P(ConsultaIRRFTrabalhadorTeste, RetornoAoLadoDaFolha) {
  IRRF(1, "3000.00", "13.20");
  const TnResultado r = Rodar({});
  EXPECT_EQ(r.linhas,
            "1|3000.00|3000.00|3000.00|13.20|13.20;2|2378.85|2378.85|0.00|0.00|0.00;3|900.00|900.00|0.00|0.00|0.00;");
  EXPECT_EQ(r.cabecalho,
            "1 - Empresa Demonstração | Estabelecimento: 1 - Empresa Demonstração | Inscrição Federal: "
            "12.345.678/0001-95 | Período de Apuração: 04/2025 | Código da Receita: 056107");
  EXPECT_EQ(r.vermelhas, "2:Codigo;2:BaseIRRF;2:BaseIRRFQ;3:Codigo;3:BaseIRRF;3:BaseIRRFQ;");
  EXPECT_EQ(r.mensagens.find(kReprocessamento), std::string::npos) << r.mensagens;
  ASSERT_TRUE(r.totais.has_value());
  ASSERT_EQ(r.totais->grupos.size(), 1u);
  bool somaRendimento = false;
  for (const auto& [campo, soma] : r.totais->somas)
    if (campo == "RendTrib") somaRendimento = soma == "6.278,85";
  EXPECT_TRUE(somaRendimento);
}

// A worker with the payroll's IRRF and no return: zero return figures, its
// receita from the payroll's tax code (5612 as 056107), base, tax and
// identity in red.
TEST_P(ConsultaIRRFTrabalhadorTeste, FolhaSemRetornoEmVermelho) {
  Conexao().Executar("DELETE FROM ESOCIALEVENTORETORNO5002 WHERE CODIGOEMPRESA = 1 AND CPFBENEF = '98765432100'");
  IRRF(2, "2187.52", "5.00");
  const TnResultado r = Rodar({{"pCodigoFuncPessoa", "2"}});
  EXPECT_EQ(r.linhas, "2|0.00|0.00|2187.52|0.00|5.00;");
  EXPECT_TRUE(r.cabecalho.ends_with("| Código da Receita: 056107")) << r.cabecalho;
  EXPECT_EQ(r.vermelhas, "2:Codigo;2:BaseIRRF;2:BaseIRRFQ;2:VlrCRMen;2:ValorIRRFQ;");
}

// The listing: 2 keeps rows with any figure above zero, 3 the rows whose
// sides differ; the code filter takes workers' and third parties' codes. A
// third party's base is its services 9067 less 9057, its tax 9051, and its
// return figures stay empty without a return.
TEST_P(ConsultaIRRFTrabalhadorTeste, ListagemEFiltroDeCodigos) {
  IRRF(1, "3000.00", "13.20");
  Terceiro(9801, {{9067, "1000.00"}, {9057, "100.00"}, {9051, "15.00"}});
  Conexao().Executar("DELETE FROM ESOCIALEVENTORETORNO5002 WHERE CODIGOEMPRESA = 1 AND CPFBENEF = '11144477735'");
  const struct {
    std::vector<std::pair<const char*, std::string>> parametros;
    std::string esperado;
  } casos[] = {
      // Carla, paid without tax and without a return, with zeros (ordered
      // by receita, hers empty, then code).
      {{}, "3|0.00|0.00|0.00|0.00|0.00;1|3000.00|3000.00|3000.00|13.20|13.20;2|2378.85|2378.85|0.00|0.00|0.00;"
           "9801||0.00|900.00||15.00;"},
      {{{"pListar", "2"}}, "1|3000.00|3000.00|3000.00|13.20|13.20;2|2378.85|2378.85|0.00|0.00|0.00;"
                           "9801||0.00|900.00||15.00;"},
      {{{"pListar", "3"}}, "2|2378.85|2378.85|0.00|0.00|0.00;9801||0.00|900.00||15.00;"},
      {{{"pCodigoFuncPessoa", "2;9801"}}, "2|2378.85|2378.85|0.00|0.00|0.00;9801||0.00|900.00||15.00;"},
  };
  for (const auto& c : casos) {
    const TnResultado r = Rodar(c.parametros);
    EXPECT_EQ(r.linhas, c.esperado) << (c.parametros.empty() ? "" : c.parametros.front().second);
  }
}

// A month without S-5002 information applies the stored returns again
// first (from the competence to today) and lists the worker they bring
// once; a second run finds the information and does not.
TEST_P(ConsultaIRRFTrabalhadorTeste, ReprocessaSemInformacaoDoMes) {
  Conexao().Executar("DELETE FROM ESOCIALRET5002INFOIR WHERE CODIGOEMPRESA = 1");
  GravarLote(920001, bookkeeping::kStatusProcessado, "10/04/2025 10:00", "77.77");
  TnResultado r = Rodar({});
  EXPECT_NE(r.mensagens.find(std::string(kReprocessamento) + " de 01/04/2025 a " + fw::TnData::Hoje().ParaTextoBR()),
            std::string::npos)
      << r.mensagens;
  EXPECT_EQ(r.linhas.rfind("1|3000.00|3000.00|0.00|77.77|0.00;", 0), 0u) << r.linhas;
  EXPECT_EQ(r.linhas.find("1|", 1), std::string::npos) << r.linhas;
  r = Rodar({});
  EXPECT_EQ(r.mensagens.find(kReprocessamento), std::string::npos) << r.mensagens;
}

// The indication picks the return's information and the payroll's IRRF:
// 2 the 13th salary (12, 32; TIPOIRRF 3), 3 profit sharing (14, 34;
// TIPOIRRF 6); the monthly rows stay out of both.
TEST_P(ConsultaIRRFTrabalhadorTeste, IndicativoEscolheInformacoesEIRRF) {
  IRRF(1, "3000.00", "13.20");
  IRRF(1, "500.00", "40.00", 3);
  IRRF(1, "800.00", "60.00", 6);
  int seq = 90;  // rows of the answered S-1200 (the return tables name the answered event)
  for (const auto& [tipo, valor] : {std::pair{12, "500.00"}, std::pair{32, "40.00"}, std::pair{14, "800.00"},
                                    std::pair{34, "60.00"}})
    Semear("ESOCIALRET5002INFOIR", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(Transacao())},
                                    {"EVENTO", TnValor("S-1200")}, {"SEQEVENTODMDEV", TnValor(1)},
                                    {"SEQEVENTO", TnValor(seq++)}, {"TPINFOIR", TnValor(tipo)},
                                    {"VALOR", TnValor(fw::TnDecimal::Ler(valor).value())}});
  for (const auto& [indicativo, esperado] : {std::pair{"1", "1|3000.00|3000.00|3000.00|13.20|13.20;"},
                                             std::pair{"2", "1|500.00|500.00|500.00|40.00|40.00;"},
                                             std::pair{"3", "1|800.00|800.00|800.00|60.00|60.00;"}}) {
    const TnResultado r = Rodar({{"pIndicativo", indicativo}, {"pCodigoFuncPessoa", "1"}});
    EXPECT_EQ(r.linhas, esperado) << indicativo;
  }
}

// A company off the simplified layout: the message, nothing loaded.
TEST_P(ConsultaIRRFTrabalhadorTeste, SoNoLeiauteSimplificado) {
  const TnResultado r = Rodar({{"pCodigoEmpresa", "99"}});
  EXPECT_NE(r.mensagens.find(kMsgIRRFSomenteSimplificado), std::string::npos) << r.mensagens;
  EXPECT_EQ(r.linhas, "");
}

// The payroll module's action under "06 Consultas", image 397, owned by the
// eSocial work area outside the cloud; none with the fiscal module alone.
TEST_P(ConsultaIRRFTrabalhadorTeste, AcaoDaFolha) {
  const fw::TnMetaClasse* classe = fw::TnRegistroClasse::Processo().Encontrar(kClasse);
  ASSERT_NE(classe, nullptr);
  for (const auto& [rodando, esperado] :
       {std::pair{fw::TnModulos{fw::kModuloFolha},
                  std::string("actTnRuvDPConsultaIRRFTrabalhador|06 Consultas|Consulta IRRF Por Trabalhador|397|"
                              "TnRuvDPAreaTrabalhoeSocialWidget;")},
        std::pair{fw::TnModulos{fw::kModuloFiscal}, std::string()}}) {
    fw::TnActionList lista;
    classe->GerarPrincAction(lista, {}, rodando);
    std::string s;
    for (const fw::TnAction& a : lista)
      s += a.Nome() + "|" + a.Categoria() + "|" + a.Caption() + "|" + std::to_string(a.ImageIndex()) + "|" +
           a.ClassAreaTrabalho() + ";";
    EXPECT_EQ(s, esperado);
  }
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaIRRFTrabalhadorTeste);

}  // namespace
}  // namespace nRuvDPConsultaIRRFTrabalhador_U_test
}  // namespace ostrel
