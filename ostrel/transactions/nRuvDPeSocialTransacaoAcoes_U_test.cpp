#include "nRuvDPeSocialTransacaoAcoes_U.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "nDemoDemonstrativoReinf_U.h"

namespace ostrel {
namespace nRuvDPeSocialTransacaoAcoes_U_test {
namespace {

class RuvDPeSocialTransacaoAcoesTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // The demo's EFD-Reinf statements of 03/2025 are not these cases'.
    RemoverDemonstrativoReinfDemonstracao(Conexao());
  }
  TnRuvDPeSocialTransacaoAcoes& Tela(const char* escrituracao) {
    auto& p = Abrir<TnRuvDPeSocialTransacaoAcoes>("TnRuvDPeSocialTransacaoAcoes");
    p.DefinirParametro("pCodigoEmpresa", "1");
    p.DefinirParametro("pEscrituracao", escrituracao);
    EXPECT_TRUE(p.Processar());
    return p;
  }
  static std::string Listadas(const TnRuvDPeSocialTransacaoAcoes& p) {
    std::string s;
    const fw::TnClientDataSet& g = p.DadosGrade(kGradeTransacoes);
    for (int i = 0; i < g.RecordCount(); ++i)
      s += g.Valor(i, g.FieldByName("EVENTO").Indice()).ComoString() + ":" +
           g.Valor(i, g.FieldByName("SITUACAOEVENTO").Indice()).ComoString() + ";";
    return s;
  }
  static int LinhaDe(const TnRuvDPeSocialTransacaoAcoes& p, const std::string& evento, int status) {
    const fw::TnClientDataSet& g = p.DadosGrade(kGradeTransacoes);
    for (int i = 0; i < g.RecordCount(); ++i)
      if (g.Valor(i, g.FieldByName("EVENTO").Indice()).ComoString() == evento &&
          g.Valor(i, g.FieldByName("STATUS").Indice()).ComoInteger() == status)
        return i;
    return -1;
  }
};

// The demo company's rejected S-1005, ticked among its transactions and
// moved to rejected with intervention by the screen's button, as the web
// client and `tavirel run ... --tick --tool` press it; the grid is read again.
TEST_P(RuvDPeSocialTransacaoAcoesTeste, BotaoAgeNasMarcadasEReleAGrade) {
  auto& p = Tela("1");
  const int rejeitada = LinhaDe(p, "S-1005", 3);
  ASSERT_GE(rejeitada, 0) << Listadas(p);
  EXPECT_GE(LinhaDe(p, "S-1000", 0), 0);
  std::vector<std::string> nomes;
  for (const auto& f : p.Ferramentas()) nomes.push_back(f.nome);
  for (const char* nome : {"TransferirParaRejeitadasComIntervencoes", "Reagendar", "RenviarConsulta",
                           "ExcluirTransacoesNaoProcessadas", "GerarExclusaoEvento", "GerarRetificacaoEvento",
                           "GerarXML", "ExtrairXMLEnvio", "ExtrairXMLRetorno", "CarregarXML", "GerarOperacaoValidade",
                           "ConsultarLotes", "ReprocessarRetornoEnvioLote"})
    EXPECT_NE(std::find(nomes.begin(), nomes.end(), nome), nomes.end()) << nome;

  p.MarcarLinhas(kGradeTransacoes, {rejeitada}, true);
  auto& roteiro = Responder({"Sim"});
  p.ExecutarFerramenta("TransferirParaRejeitadasComIntervencoes");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, "Confirma enviar a(s) transação(ões) para rejeitada(s) com intervenção(ões)?");
  EXPECT_EQ(Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-1005' AND "
                   "OPERACAO <> 6 AND STATUS IN (3, 11)"),
            "11;");
  EXPECT_GE(LinhaDe(p, "S-1005", 11), 0) << Listadas(p);

  // The scheduled S-1000 is not the move's: refused in the summary.
  p.MarcarLinhas(kGradeTransacoes, {LinhaDe(p, "S-1000", 0)}, true);
  auto& recusa = Responder({"Sim", "Ok"});
  p.ExecutarFerramenta("TransferirParaRejeitadasComIntervencoes");
  ASSERT_EQ(recusa.Perguntas().size(), 2u);
  EXPECT_EQ(recusa.Perguntas()[1].texto,
            "A ação não pôde ser executada para algumas transações.\nA situação do evento da(s) mesma(s) está "
            "diferente de: Pendente, Rejeitada ou Rejeitada por Duplicação.");
  EXPECT_GE(LinhaDe(p, "S-1000", 0), 0);

  // EFD-Reinf: the demo company has none.
  EXPECT_EQ(Listadas(Tela("2")), "");
}

// Each row reads by name: its operation, status and event (a lot as what
// it is); the stored codes stay for the actions. (The worker a row reports
// is read through the payroll's key tables: the host's tests, with both
// libraries, check it.)
TEST_P(RuvDPeSocialTransacaoAcoesTeste, LinhasPeloNome) {
  auto& p = Tela("1");
  const fw::TnClientDataSet& g = p.DadosGrade(kGradeTransacoes);
  const auto texto = [&](int linha, const char* campo) {
    return g.Valor(linha, g.FieldByName(campo).Indice()).ComoString();
  };
  struct Caso {
    const char* evento;
    int status;
    const char* operacao;
    const char* situacao;
    const char* descricao;
  };
  const Caso casos[] = {
      {"S-2200", 0, "Inclusão", "Agendada", "Cadastramento Inicial do Vínculo e Admissão/Ingresso de Trabalhador"},
      {"S-1000", 8, "Inclusão", "Processado", "Informações do Empregador/Contribuinte/Órgão Público"},
      {"ENVIOLOTEEVENTOS", 8, "Lote", "Processado", "Lote de eventos"},
      {"S-1005", 15, "Inclusão", "Processado com Advertência",
       "Tabela de Estabelecimentos, Obras ou Unidades de Órgãos Públicos"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.evento);
    const int linha = LinhaDe(p, c.evento, c.status);
    ASSERT_GE(linha, 0) << Listadas(p);
    EXPECT_EQ(texto(linha, "NOMEOPERACAO"), c.operacao);
    EXPECT_EQ(texto(linha, "NOMESTATUS"), c.situacao);
    EXPECT_EQ(texto(linha, "DESCRICAOEVENTO"), c.descricao);
    EXPECT_EQ(texto(linha, "STATUS"), std::to_string(c.status));
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPeSocialTransacaoAcoesTeste);

}  // namespace
}  // namespace nRuvDPeSocialTransacaoAcoes_U_test
}  // namespace ostrel
