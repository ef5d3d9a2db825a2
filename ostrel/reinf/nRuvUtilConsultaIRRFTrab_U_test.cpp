#include "nRuvUtilConsultaIRRFTrab_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "nRuvSQLConsultaIRRFTrab_U.h"
#include "ostrel/transactions/nRetornoS5002Teste_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace ostrel {
namespace nRuvUtilConsultaIRRFTrab_U_test {
namespace {

using fw::TnValor;

// A beneficiary row: side, receita, code, CPF, identity.
struct TnLinhaTeste {
  int escrituracao;
  const char* receita;
  int codigo;
  const char* cpf;
  const char* identidade = "";
};

std::unique_ptr<fw::TnClientDataSet> Lista(const std::vector<TnLinhaTeste>& linhas) {
  auto ds = TnRuvUtilConsultaIRRFTrab::CriarCdsReceitaPessoa();
  for (const auto& l : linhas) {
    ds->Append();
    ds->FieldByName("ESCRITURACAO").DefinirValor(TnValor(l.escrituracao));
    ds->FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(1));
    ds->FieldByName("CODIGORECEITA").DefinirValor(TnValor(l.receita));
    ds->FieldByName("CODIGO").DefinirValor(TnValor(l.codigo));
    ds->FieldByName("CPF").DefinirValor(TnValor(l.cpf));
    ds->FieldByName("CODIGOCPF").DefinirValor(TnValor(l.identidade));
    ds->Post();
  }
  return ds;
}

std::string Conteudo(fw::TnClientDataSet& ds) {
  std::string s;
  for (ds.First(); !ds.Eof(); ds.Next())
    s += ds.FieldByName("ESCRITURACAO").ComoString() + "|" + ds.FieldByName("CODIGORECEITA").ComoString() + "|" +
         ds.FieldByName("CODIGO").ComoString() + "|" + ds.FieldByName("CPF").ComoString() + ";";
  return s;
}

std::unique_ptr<TnRuvUtilConsultaIRRFTrab> Processador(int consulta) {
  auto p = std::make_unique<TnRuvUtilConsultaIRRFTrab>();
  auto parametros = std::make_unique<TnRuvConsultaIRRFTrabParams>();
  parametros->SetConsulta(consulta);
  p->SetarParametros(std::move(parametros));
  return p;
}

// The synthetic query keeps one row per receita, the first, with CODIGO 0.
TEST(ConsultaIRRFTrabProcessador, SinteticaUmaLinhaPorReceita) {
  auto p = Processador(kConsultaIRRFSintetica);
  p->SetarCdsReceitaPessoa(Lista({{1, "056107", 7, ""}, {1, "056107", 8, ""}, {1, "058806", 9, ""},
                                  {2, "056107", 3, ""}}));
  p->TratarReceitasDuplicadas();
  EXPECT_EQ(Conteudo(p->CdsReceitaPessoa()), "1|056107|0|;1|058806|0|;");
}

// The analytic queries drop the beneficiaries whose CPF was cleared.
TEST(ConsultaIRRFTrabProcessador, AnaliticaSemCPFSai) {
  auto p = Processador(kConsultaIRRFAnalitica);
  p->SetarCdsReceitaPessoa(Lista({{1, "056107", 7, "111"}, {1, "056107", 8, ""}, {1, "056107", 9, "  "},
                                  {2, "320801", 3, "222"}}));
  p->TratarCPFVazio();
  EXPECT_EQ(Conteudo(p->CdsReceitaPessoa()), "1|056107|7|111;2|320801|3|222;");
}

// Two EFD-Reinf rows of one identity and receita collapse into the first;
// another receita of the identity stays; the payroll side is left alone.
TEST(ConsultaIRRFTrabProcessador, EFDReinfUmaLinhaPorIdentidadeEReceita) {
  auto p = Processador(kConsultaIRRFAnalitica);
  p->SetarCdsReceitaPessoa(Lista({{2, "320801", 3, "A", "X"}, {2, "320801", 4, "A", "X"}, {2, "590101", 5, "A", "X"},
                                  {1, "056107", 7, "B", "Y"}, {1, "056107", 8, "B", "Y"}}));
  p->TratarCodigoReceitaEFDReinf();
  auto& lista = p->CdsReceitaPessoa();
  lista.SetIndexFieldNames("ESCRITURACAO;CODIGO");
  EXPECT_EQ(Conteudo(lista), "1|056107|7|B;1|056107|8|B;2|320801|3|A;2|590101|5|A;");
}

// Off: no log at all. On: the last 100 lines.
TEST(ConsultaIRRFTrabProcessador, LogDasUltimasCemLinhas) {
  auto p = Processador(kConsultaIRRFAnalitica);
  p->SetLogLigado(false);
  p->AddLogProcesso("um");
  EXPECT_EQ(p->LogProcessos(), nullptr);
  EXPECT_EQ(p->GravarLogProcessos(), "");
  p->SetLogLigado(true);
  for (int i = 1; i <= 150; ++i) p->AddLogProcesso("passo " + std::to_string(i));
  ASSERT_NE(p->LogProcessos(), nullptr);
  ASSERT_EQ(p->LogProcessos()->size(), kLinhasLogConsultaIRRF);
  EXPECT_EQ(p->LogProcessos()->front(), "passo 51");
  EXPECT_EQ(p->LogProcessos()->back(), "passo 150");
}

// The switch is an installation setting, off unless set.
TEST(ConsultaIRRFTrabProcessador, LogDesligadoPorPadrao) {
  unsetenv(kChaveLogConsultaIRRF);
  EXPECT_FALSE(TnRuvUtilConsultaIRRFTrab().LogLigado());
  setenv(kChaveLogConsultaIRRF, "1", 1);
  EXPECT_TRUE(TnRuvUtilConsultaIRRFTrab().LogLigado());
  unsetenv(kChaveLogConsultaIRRF);
}

class ConsultaIRRFTrabProcessadorTeste : public fw::teste::TnTesteModulo {};

// The whole run over the demo company's April, when its March payroll was
// paid (04/04/2025) and the S-5002 returns of that pay fall: the analytic query
// keeps only beneficiaries with a CPF and groups per CPF; the synthetic one
// gives one row per receita with CODIGO 0 and groups without CPF. With the
// log on, its file lands in the context's temporary folder. Each worker
// shows receita 056107 with both sides of "Rendimentos Tributáveis" and of
// "Imposto Retido".
TEST_P(ConsultaIRRFTrabProcessadorTeste, ConferenciaDoMes) {
  for (const int consulta : {kConsultaIRRFAnalitica, kConsultaIRRFSintetica}) {
    SCOPED_TRACE(consulta);
    auto processador = std::make_unique<TnRuvUtilConsultaIRRFTrab>();
    processador->SetLogLigado(consulta == kConsultaIRRFAnalitica);
    auto parametros = std::make_unique<TnRuvConsultaIRRFTrabParams>();
    parametros->SetCodigoEmpresa(1);
    parametros->SetCompet(fw::TnData::DeAnoMesDia(2025, 4, 1));
    parametros->SetConsulta(consulta);
    processador->SetarParametros(std::move(parametros));
    processador->ProcessarDados();
    auto lista = TnRuvUtilConsultaIRRFTrab::CriarCdsReceitaPessoa();
    processador->AlimentarCursor(*lista, TnConsultasIRRFTrabCursoresEnum::tcReceitaPessoa);
    auto grupos = TnRuvSQLConsultaIRRFTrab::New()->CriarCdsGruposValores();
    processador->AlimentarCursor(*grupos, TnConsultasIRRFTrabCursoresEnum::tcGruposValores);
    EXPECT_GT(lista->RecordCount(), 0);
    EXPECT_GT(grupos->RecordCount(), 0);
    for (lista->First(); !lista->Eof(); lista->Next()) {
      if (consulta == kConsultaIRRFSintetica) EXPECT_EQ(lista->FieldByName("CODIGO").ComoString(), "0");
      else EXPECT_FALSE(lista->FieldByName("CPF").ComoString().empty());
    }
    for (grupos->First(); !grupos->Eof(); grupos->Next())
      EXPECT_EQ(grupos->FieldByName("CPF").ComoString().empty(), consulta == kConsultaIRRFSintetica);
    if (consulta == kConsultaIRRFAnalitica) {
      int trabalhadores = 0;
      for (lista->First(); !lista->Eof(); lista->Next()) {
        if (lista->FieldByName("ESCRITURACAO").ComoString() != "1") continue;
        ++trabalhadores;
        const std::string cpf = lista->FieldByName("CPF").ComoString();
        EXPECT_EQ(lista->FieldByName("CODIGORECEITA").ComoString(), "056107") << cpf;
        for (const char* ordem : {"1", "8"}) {
          bool achou = false;
          for (grupos->First(); !grupos->Eof(); grupos->Next()) {
            if (grupos->FieldByName("CPF").ComoString() != cpf || grupos->FieldByName("ORDEM").ComoString() != ordem)
              continue;
            achou = true;
            if (std::string(ordem) == "1") {
              EXPECT_GT(grupos->FieldByName("VALORTAVIREL").Valor().ComoDecimal(), fw::TnDecimal()) << cpf;
              EXPECT_GT(grupos->FieldByName("VALORESOCIAL").Valor().ComoDecimal(), fw::TnDecimal()) << cpf;
            }
          }
          EXPECT_TRUE(achou) << cpf << " ordem " << ordem;
        }
      }
      EXPECT_EQ(trabalhadores, 3);
      // Written and cleared when the values are summed; the tidying after it
      // starts a new log.
      EXPECT_EQ(processador->LogProcessos()->front(), "TratarCPFVazio");
      bool arquivo = false;
      for (const auto& e : std::filesystem::directory_iterator(fw::PastaTemporariaAtual()))
        arquivo = arquivo || (e.path().filename().string().rfind("LogConsultaIRRF", 0) == 0 &&
                              e.path().extension() == ".txt" && e.path().filename().string().size() == 34);
      EXPECT_TRUE(arquivo);
    }
  }
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaIRRFTrabProcessadorTeste);

// The returns reprocessing before the run: a processed lot of the demo
// company whose reply came in April answers the first worker's S-1200 with
// an S-5002 of tax 77.77.
class ConsultaIRRFTrabReprocessamentoTeste : public teste::TnTesteLoteRetornoS5002 {
 protected:
  void SetUp() override {
    teste::TnTesteLoteRetornoS5002::SetUp();
    GravarLote(910001, bookkeeping::kStatusProcessado, "15/04/2025 10:00", "77.77");
  }
  // Runs the conference of 04/2025 and answers its message tree.
  std::string Rodar(int reprocessar) {
    fw::TnControleMensagem mensagens;
    TnRuvUtilConsultaIRRFTrab processador;
    processador.SetLogLigado(false);
    auto parametros = std::make_unique<TnRuvConsultaIRRFTrabParams>();
    parametros->SetCodigoEmpresa(1);
    parametros->SetCompet(fw::TnData::DeAnoMesDia(2025, 4, 17));
    parametros->SetReprocessar(reprocessar);
    parametros->SetMsgTreeLista(&mensagens);
    processador.SetarParametros(std::move(parametros));
    processador.ProcessarDados();
    return mensagens.EmTexto();
  }
};

// Not asked (0, or 2), nothing is applied and nothing told; 257 keeps its
// low byte, 1: applied.
TEST_P(ConsultaIRRFTrabReprocessamentoTeste, ReprocessaQuandoPedido) {
  const std::string antes = ImpostoGravado();
  ASSERT_EQ(antes.find("77.77"), std::string::npos) << antes;
  for (const int valor : {0, 2}) {
    EXPECT_EQ(Rodar(valor), "") << valor;
    EXPECT_EQ(ImpostoGravado(), antes) << valor;
  }
  EXPECT_NE(Rodar(257), "");
  EXPECT_NE(ImpostoGravado().find("77.77"), std::string::npos);
}

// With the fiscal module only nothing is applied; with the payroll module
// the company's lots of the competence's month are applied and told in the
// caller's tree.
TEST_P(ConsultaIRRFTrabReprocessamentoTeste, SoNoModuloDaFolha) {
  const std::string antes = ImpostoGravado();
  fw::ModosHost(Contexto()).modulos = {fw::kModuloFiscal};
  EXPECT_EQ(Rodar(1), "");
  EXPECT_EQ(ImpostoGravado(), antes);
  fw::ModosHost(Contexto()).modulos = {fw::kModuloFolha, fw::kModuloFiscal};
  const std::string mensagens = Rodar(1);
  EXPECT_NE(mensagens.find("Reprocessamento dos retornos do eSocial da empresa 1 de 01/04/2025 a 30/04/2025"),
            std::string::npos)
      << mensagens;
  EXPECT_NE(mensagens.find("Lote 910001 (retorno de 15/04/2025 10:00:00): 1 retornos gravados."), std::string::npos)
      << mensagens;
  EXPECT_NE(ImpostoGravado().find("77.77"), std::string::npos);
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaIRRFTrabReprocessamentoTeste);

}  // namespace
}  // namespace nRuvUtilConsultaIRRFTrab_U_test
}  // namespace ostrel
