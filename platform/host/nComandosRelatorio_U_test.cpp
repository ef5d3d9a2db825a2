#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "nHostEmTeste_U.h"
#include "platform/report/testsupport/nTextoPDFTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/nConversorPDF_U.h"
#include "platform/report/nPastaPrivada_U.h"
#include "platform/report/nRelatorioProcesso_U.h"

namespace host {
namespace nComandosRelatorio_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string LerArquivoRelatorio(const std::filesystem::path& p) {
  std::stringstream t;
  t << std::ifstream(p, std::ios::binary).rdbuf();
  return t.str();
}


// The demo's November 2026 payroll (period 3) calculated and printed through
// `tavirel`, as a clerk at the command line does.
class RelatorioPelaLinhaDeComandoTeste : public teste::TnHostNoDemo {
 protected:
  void Calcular(int periodo = 3) {
    ASSERT_EQ(Tavirel({"calc", "--company", "1", "--period", std::to_string(periodo)}), kSaidaSucesso)
        << erros_.str();
  }
  // What the calculation stored: per contract its worker, and each item's
  // description and value as a person reads them.
  struct TnLinhaCalculada {
    std::string nome, descricao, valor;
    int evento = 0;
  };
  std::vector<TnLinhaCalculada> Calculado(int periodo = 3) {
    auto con = OutraConexao();
    auto c = con->Abrir(
        "SELECT P.NOMEFUNC, CE.CODIGOEVENTO, CE.VALOREVENTO, (SELECT MAX(EV.DESCREVENTO) FROM EVENTO EV WHERE "
        "EV.CODIGOEVENTO = CE.CODIGOEVENTO) AS DESCREVENTO FROM CALCULOEVENTO CE JOIN FUNCCONTRATO C ON "
        "C.CODIGOEMPRESA = CE.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON "
        "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE CE.CODIGOEMPRESA = 1 AND CE.CODIGOPERCALCULO = :P ORDER BY "
        "CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO",
        {{"P", periodo}});
    std::vector<TnLinhaCalculada> linhas;
    for (c->First(); !c->Eof(); c->Next())
      linhas.push_back({c->FieldByName("NOMEFUNC").ComoString(), c->FieldByName("DESCREVENTO").ComoString(),
                        c->FieldByName("VALOREVENTO").ComoDecimal().Arredondar(2).ParaTextoBR(2),
                        c->FieldByName("CODIGOEVENTO").ComoInteger()});
    return linhas;
  }
  int Relatorio(const std::string& nome, const std::string& formato, const std::filesystem::path& saida,
                std::vector<std::string> extras = {}, int periodo = 3) {
    std::vector<std::string> a = {"report", nome, "--company", "1", "--period", std::to_string(periodo),
                                  "--format", formato, "--out", saida.string()};
    a.insert(a.end(), extras.begin(), extras.end());
    return Tavirel(a);
  }
  // The HTML of payslips holds each worker's name, each item with its
  // description and the net as "Valor Líquido".
  static void ConferirHoleritesHTML(const std::string& html, const std::vector<TnLinhaCalculada>& calculado) {
    for (const TnLinhaCalculada& l : calculado) {
      EXPECT_NE(html.find(l.nome), std::string::npos) << l.nome;
      if (l.evento == 5020) {
        EXPECT_NE(html.find("Valor Líquido</td><td class=\"num\">" + l.valor), std::string::npos) << l.nome;
      } else if (l.evento < 5020 || l.evento > 5023) {
        EXPECT_NE(html.find("<td>" + l.descricao + "</td>"), std::string::npos) << l.evento;
      }
    }
  }
  // The PDF's text of payslips: each worker's page, the name, then every
  // item with its value on its line.
  static void ConferirHoleritesPDF(const std::string& texto, const std::vector<TnLinhaCalculada>& calculado) {
    std::string::size_type pos = 0;
    std::string nome;
    for (const TnLinhaCalculada& l : calculado) {
      if (l.nome != nome) {
        pos = texto.find(l.nome, pos);
        ASSERT_NE(pos, std::string::npos) << l.nome;
        nome = l.nome;
      }
      if (l.evento >= 5020 && l.evento <= 5023 && l.evento != 5020) continue;
      const std::string rotulo = l.evento == 5020 ? "Valor Líquido" : l.descricao;
      const auto linha = texto.find(rotulo, pos);
      ASSERT_NE(linha, std::string::npos) << nome << ": " << rotulo;
      const std::string resto = texto.substr(linha, texto.find('\n', linha) - linha);
      EXPECT_THAT(resto, HasSubstr(l.valor)) << nome << ": " << rotulo;
    }
  }
  // The worker of each contract the period calculated, in the order of
  // their payslips (one each, with or without items).
  std::vector<std::string> NomesDosContratos(int periodo = 3) {
    auto con = OutraConexao();
    auto c = con->Abrir(
        "SELECT P.NOMEFUNC FROM FUNCPERCALCULO F JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
        "C.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE "
        "F.CODIGOEMPRESA = 1 AND F.CODIGOPERCALCULO = :P ORDER BY F.CODIGOFUNCCONTR",
        {{"P", periodo}});
    std::vector<std::string> nomes;
    for (c->First(); !c->Eof(); c->Next()) nomes.push_back(c->FieldByName("NOMEFUNC").ComoString());
    return nomes;
  }
};

TEST_P(RelatorioPelaLinhaDeComandoTeste, ListaOsRelatoriosPeloNome) {
  ASSERT_EQ(Tavirel({"report", "--list"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("TnRuvRRReciboFerias  Aviso e Recibo de Férias\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("TnRuvRRResumoFolha  Resumo da Folha\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("TnRuvRRTermoRescisao  Termo de Rescisão (TRCT)\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("TnRuvRRHolerite  Holerites - Recibos de Pagamento\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("TnRuvRRRecibo13  Recibos de 13º Salário\n"));
  EXPECT_EQ(Tavirel({"report", "nao-existe", "--company", "1", "--out", "/tmp/x.pdf"}), kSaidaArgumentos);
  EXPECT_THAT(erros_.str(), HasSubstr("Relatório desconhecido: nao-existe"));
}

TEST_P(RelatorioPelaLinhaDeComandoTeste, HoleritesDoPeriodoTrazemOsValoresCalculados) {
  Calcular();
  const std::vector<TnLinhaCalculada> calculado = Calculado();
  ASSERT_FALSE(calculado.empty());
  report::TnPastaPrivada pasta;
  ASSERT_EQ(Relatorio("TnRuvRRHolerite", "html", pasta.Caminho() / "h.html"), kSaidaSucesso) << erros_.str();
  ConferirHoleritesHTML(LerArquivoRelatorio(pasta.Caminho() / "h.html"), calculado);
  if (!report::ConversorPDFDisponivel()) GTEST_SKIP() << "chromium não instalado: o PDF não é conferido";
  ASSERT_EQ(Relatorio("TnRuvRRHolerite", "pdf", pasta.Caminho() / "h.pdf"), kSaidaSucesso) << erros_.str();
  const std::string texto = report::teste::TextoDoPDF(pasta.Caminho() / "h.pdf");
  if (texto.empty()) GTEST_SKIP() << report::teste::kSemPdftotext;
  ConferirHoleritesPDF(texto, calculado);
}

// The 13th salary's receipts of the demo's advance (period 4, type 20) and
// balance (period 5, type 21): each worker's stored items and net, titled by
// the instalment; a period of another type is refused.
TEST_P(RelatorioPelaLinhaDeComandoTeste, RecibosDe13TrazemOsValoresCalculadosDeCadaParcela) {
  struct TnCaso13 {
    int periodo;
    const char* titulo;
  };
  const bool pdf = report::ConversorPDFDisponivel();
  for (const TnCaso13& c : {TnCaso13{4, "Recibo de 13º Salário - 1ª Parcela"},
                            TnCaso13{5, "Recibo de 13º Salário - 2ª Parcela"}}) {
    SCOPED_TRACE(c.titulo);
    Calcular(c.periodo);
    const std::vector<TnLinhaCalculada> calculado = Calculado(c.periodo);
    ASSERT_FALSE(calculado.empty());
    report::TnPastaPrivada pasta;
    ASSERT_EQ(Relatorio("TnRuvRRRecibo13", "html", pasta.Caminho() / "r.html", {}, c.periodo), kSaidaSucesso)
        << erros_.str();
    const std::string html = LerArquivoRelatorio(pasta.Caminho() / "r.html");
    EXPECT_THAT(html, HasSubstr(c.titulo));
    EXPECT_THAT(html, Not(HasSubstr("Recibo de Pagamento de Salário")));
    ConferirHoleritesHTML(html, calculado);
    if (!pdf) continue;
    ASSERT_EQ(Relatorio("TnRuvRRRecibo13", "pdf", pasta.Caminho() / "r.pdf", {}, c.periodo), kSaidaSucesso)
        << erros_.str();
    const std::string texto = report::teste::TextoDoPDF(pasta.Caminho() / "r.pdf");
    if (texto.empty()) continue;
    EXPECT_THAT(texto, HasSubstr(c.titulo));
    ConferirHoleritesPDF(texto, calculado);
  }
  report::TnPastaPrivada pasta;
  const auto mensal = pasta.Caminho() / "mensal.html";
  EXPECT_NE(Relatorio("TnRuvRRRecibo13", "html", mensal), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("O período de cálculo 3 não é de 13º salário"));
  EXPECT_FALSE(std::filesystem::exists(mensal));
}

// "Emite Envelope" prints two payslips per A4 sheet (two half-page blocks a
// sheet, the PDF's pages holding two workers each); without it, one a page.
// The panel's choice through `tavirel run`, as the screen's button gives it.
TEST_P(RelatorioPelaLinhaDeComandoTeste, EnvelopeImprimeDoisHoleritesPorFolha) {
  Calcular();
  const std::vector<std::string> nomes = NomesDosContratos();
  ASSERT_GT(nomes.size(), 2u);
  struct TnCasoEnvelope {
    const char* envelope;
    const char* bloco;
    std::size_t porFolha;
  };
  const bool pdf = report::ConversorPDFDisponivel();
  for (const TnCasoEnvelope& c : {TnCasoEnvelope{"1", "<section class=\"meia-pagina", 2},
                                  TnCasoEnvelope{"0", "<section class=\"pagina", 1}}) {
    SCOPED_TRACE(c.envelope);
    for (const char* formato : {"html", "pdf"}) {
      if (std::string(formato) == "pdf" && !pdf) continue;
      report::TnPastaPrivada pasta;
      ASSERT_EQ(Tavirel({"run", "TnRuvRRHolerite", "--company", "1", "--period", "3", "--param", "pCodigoEmpresa=1",
                         "--param", "pCodigoPerCalculo=3", "--param", std::string("pEnvelope=") + c.envelope,
                         "--param", std::string("pFormato=") + formato, "--files", pasta.Caminho().string()}),
                kSaidaSucesso)
          << erros_.str();
      const auto arquivo = pasta.Caminho() / (std::string("holerites_1_3.") + formato);
      ASSERT_TRUE(std::filesystem::exists(arquivo)) << saida_.str();
      if (std::string(formato) == "html") {
        const std::string html = LerArquivoRelatorio(arquivo);
        std::size_t blocos = 0;
        for (auto p = html.find(c.bloco); p != std::string::npos; p = html.find(c.bloco, p + 1)) ++blocos;
        EXPECT_EQ(blocos, nomes.size());
        continue;
      }
      const std::string texto = report::teste::TextoDoPDF(arquivo);
      if (texto.empty()) continue;
      // pdftotext ends each page with a form feed: each sheet's workers.
      std::vector<std::string> folhas;
      std::istringstream paginas(texto);
      for (std::string folha; std::getline(paginas, folha, '\f');)
        if (folha.find_first_not_of(" \n") != std::string::npos) folhas.push_back(folha);
      ASSERT_EQ(folhas.size(), (nomes.size() + c.porFolha - 1) / c.porFolha) << texto;
      for (std::size_t i = 0; i < nomes.size(); ++i)
        EXPECT_THAT(folhas[i / c.porFolha], HasSubstr(nomes[i])) << "folha " << i / c.porFolha + 1;
    }
  }
}

TEST_P(RelatorioPelaLinhaDeComandoTeste, NadaAImprimirDizENaoGravaArquivo) {
  Calcular();
  report::TnPastaPrivada pasta;
  const auto saida = pasta.Caminho() / "vazio.html";
  EXPECT_NE(Relatorio("TnRuvRRHolerite", "html", saida, {"--contracts", "9999"}), kSaidaSucesso);
  EXPECT_THAT(saida_.str() + erros_.str(), HasSubstr(report::kMsgRelatorioVazio));
  EXPECT_FALSE(std::filesystem::exists(saida));
}

// A period a run left halfway (new results for some contracts, old for the
// rest): its documents say so before their pages, until a run completes.
TEST_P(RelatorioPelaLinhaDeComandoTeste, PeriodoDeCalculoInterrompidoEDitoNosDocumentos) {
  Calcular();
  // The mark a run killed after its first commit leaves (5 of 8 contracts).
  OutraConexao()->Executar(
      "INSERT INTO CALCULOINTERROMPIDO (CODIGOEMPRESA, CODIGOPERCALCULO, USUARIO, INICIO, CONTRATOS, GRAVADOS) "
      "VALUES (1, 3, 'ana', {NOW()}, 8, 5)");
  report::TnPastaPrivada pasta;
  for (const char* documento : {"TnRuvRRHolerite", "TnRuvRRResumoFolha"}) {
    SCOPED_TRACE(documento);
    const auto marcado = pasta.Caminho() / (std::string(documento) + "-marcado.html");
    ASSERT_EQ(Relatorio(documento, "html", marcado), kSaidaSucesso) << erros_.str();
    EXPECT_THAT(LerArquivoRelatorio(marcado),
                HasSubstr("role=\"alert\">Período 3: cálculo interrompido (iniciado em "));
    EXPECT_THAT(LerArquivoRelatorio(marcado), HasSubstr("5 de 8 contratos gravados)"));
  }
  Calcular();  // a run that completes clears the mark
  for (const char* documento : {"TnRuvRRHolerite", "TnRuvRRResumoFolha"}) {
    SCOPED_TRACE(documento);
    const auto limpo = pasta.Caminho() / (std::string(documento) + "-limpo.html");
    ASSERT_EQ(Relatorio(documento, "html", limpo), kSaidaSucesso) << erros_.str();
    EXPECT_THAT(LerArquivoRelatorio(limpo), Not(HasSubstr("cálculo interrompido")));
  }
}

TEST_P(RelatorioPelaLinhaDeComandoTeste, ArquivoQueJaExisteNaoESobrescrito) {
  Calcular();
  report::TnPastaPrivada pasta;
  const auto saida = pasta.Caminho() / "h.html";
  std::ofstream(saida) << "meu";
  EXPECT_NE(Relatorio("TnRuvRRHolerite", "html", saida), kSaidaSucesso);
  EXPECT_THAT(erros_.str(), HasSubstr("já existe"));
  EXPECT_EQ(LerArquivoRelatorio(saida), "meu");
}

// Each stored item of a receipt (its description and value on one line of
// the PDF's text, or in the HTML), and the stored net.
void ConferirItensDoRecibo(const std::string& texto, const std::vector<std::pair<std::string, std::string>>& itens) {
  for (const auto& [descricao, valor] : itens) {
    bool achado = false;
    std::istringstream linhas(texto);
    for (std::string linha; !achado && std::getline(linhas, linha);)
      achado = linha.find(descricao) != std::string::npos && linha.find(valor) != std::string::npos;
    EXPECT_TRUE(achado) << descricao << " " << valor;
  }
}

TEST_P(RelatorioPelaLinhaDeComandoTeste, ReciboDeFeriasETermoDeRescisaoDaDemonstracao) {
  struct TnCasoRecibo {
    const char* relatorio;
    const char* sql;  // description and value of each stored item, the net as "Valor Líquido"
    const char* nome;
    const char* contrato;
  };
  const TnCasoRecibo casos[] = {
      {"TnRuvRRReciboFerias",
       "SELECT CASE WHEN F.CODIGOEVENTO = 5020 THEN 'Valor Líquido' ELSE (SELECT MAX(EV.DESCREVENTO) FROM EVENTO EV "
       "WHERE EV.CODIGOEVENTO = F.CODIGOEVENTO) END AS DESCRICAO, F.VALOREVENTO FROM FERIASEVENTO F WHERE "
       "F.CODIGOEMPRESA = 1 AND F.CODIGOFUNCCONTR = 1 AND F.DATAINICIALFERIAS = DATE '2025-07-01' AND "
       "(F.CODIGOEVENTO < 5000 OR F.CODIGOEVENTO = 5020)",
       "Ana Souza", "1"},
      {"TnRuvRRTermoRescisao",
       "SELECT CASE WHEN R.CODIGOEVENTO = 5020 THEN 'Valor Líquido' ELSE (SELECT MAX(EV.DESCREVENTO) FROM EVENTO "
       "EV WHERE EV.CODIGOEVENTO = R.CODIGOEVENTO) END AS DESCRICAO, R.VALOREVENTO FROM RESCISAOEVENTO R WHERE "
       "R.CODIGOEMPRESA = 1 AND R.CODIGOFUNCCONTR = 51 AND (R.CODIGOEVENTO < 5000 OR R.CODIGOEVENTO = 5020)",
       "Daniel Rocha", "51"},
  };
  const bool pdf = report::ConversorPDFDisponivel();
  for (const TnCasoRecibo& c : casos) {
    SCOPED_TRACE(c.relatorio);
    std::vector<std::pair<std::string, std::string>> itens;
    auto con = OutraConexao();
    auto cur = con->Abrir(c.sql);
    for (cur->First(); !cur->Eof(); cur->Next())
      itens.emplace_back(cur->Fields(0).ComoString(), cur->Fields(1).ComoDecimal().Arredondar(2).ParaTextoBR(2));
    ASSERT_FALSE(itens.empty());
    report::TnPastaPrivada pasta;
    const auto saida = pasta.Caminho() / (pdf ? "r.pdf" : "r.html");
    ASSERT_EQ(Tavirel({"report", c.relatorio, "--company", "1", "--contracts", c.contrato,
                       "--format", pdf ? "pdf" : "html", "--out", saida.string()}),
              kSaidaSucesso)
        << erros_.str();
    const std::string texto = pdf ? report::teste::TextoDoPDF(saida) : LerArquivoRelatorio(saida);
    if (texto.empty()) GTEST_SKIP() << report::teste::kSemPdftotext;
    EXPECT_THAT(texto, HasSubstr(c.nome));
    ConferirItensDoRecibo(texto, itens);
  }
}

// The receipt's and the termination's "Imprimir / PDF" give the run of their
// document with the row's company, contract (and receipt); run with March
// 2025 selected, a month neither was paid in, the document still prints it:
// a receipt is no document of a period and takes none by default.
TEST_P(RelatorioPelaLinhaDeComandoTeste, ReciboETermoDaTelaNaoTomamOPeriodoSelecionado) {
  struct TnCasoTela {
    const char* classe;
    const char* acao;
    std::vector<std::string> chave;
    const char* run;
    const char* nome;
  };
  const TnCasoTela casos[] = {
      {"TnRuvDMReciboFerias", "ImprimirReciboFerias",
       {"CODIGOEMPRESA=1", "CODIGOFUNCCONTR=1", "DATAINICIALFERIAS=01/07/2025"},
       "tavirel run TnRuvRRReciboFerias --param pCodigoEmpresa=1 --param pContratos=1 --param "
       "pDataInicialFerias=01/07/2025 --param pSeqReciboFerias=1\n",
       "Ana Souza"},
      {"TnRuvDMRescisao", "ImprimirTermoRescisao", {"CODIGOEMPRESA=1", "CODIGOFUNCCONTR=51", "COMPLEMENTAR=1"},
       "tavirel run TnRuvRRTermoRescisao --param pCodigoEmpresa=1 --param pContratos=51\n", "Daniel Rocha"},
  };
  const std::vector<std::string> selecao = {"--company", "1", "--period", "1", "--compet-from", "01/2025",
                                            "--compet-to", "12/2025"};
  for (const TnCasoTela& c : casos) {
    SCOPED_TRACE(c.classe);
    std::vector<std::string> acao = {"action", c.classe, c.acao};
    acao.insert(acao.end(), c.chave.begin(), c.chave.end());
    acao.insert(acao.end(), selecao.begin(), selecao.end());
    ASSERT_EQ(Tavirel(acao), kSaidaSucesso) << erros_.str();
    const std::string mostrado = saida_.str();
    const auto inicio = mostrado.find("tavirel run ");
    ASSERT_NE(inicio, std::string::npos) << mostrado;
    ASSERT_EQ(mostrado.substr(inicio), c.run);
    // The run it shows, as the person types it, with the selection's period.
    std::vector<std::string> run;
    std::istringstream palavras(mostrado.substr(inicio + std::string("tavirel ").size()));
    for (std::string p; palavras >> p;) run.push_back(p);
    report::TnPastaPrivada pasta;
    run.insert(run.end(), selecao.begin(), selecao.end());
    for (const char* extra : {"--param", "pFormato=html", "--files"}) run.push_back(extra);
    run.push_back(pasta.Caminho().string());
    ASSERT_EQ(Tavirel(run), kSaidaSucesso) << erros_.str() << saida_.str();
    std::string html;
    for (const auto& arquivo : std::filesystem::directory_iterator(pasta.Caminho()))
      html += LerArquivoRelatorio(arquivo.path());
    EXPECT_THAT(html, HasSubstr(c.nome));
    EXPECT_THAT(saida_.str() + erros_.str(), Not(HasSubstr(report::kMsgRelatorioVazio)));
  }
  // A period typed still narrows the receipts to those paid in its month.
  report::TnPastaPrivada pasta;
  Tavirel({"run", "TnRuvRRReciboFerias", "--company", "1", "--param", "pCodigoEmpresa=1", "--param", "pContratos=1",
           "--param", "pCodigoPerCalculo=1", "--param", "pFormato=html", "--files", pasta.Caminho().string()});
  EXPECT_THAT(saida_.str() + erros_.str(), HasSubstr(report::kMsgRelatorioVazio));
  EXPECT_TRUE(std::filesystem::is_empty(pasta.Caminho()));
}

TEST_P(RelatorioPelaLinhaDeComandoTeste, ResumoDaFolhaSomaOsItensCalculados) {
  Calcular();
  std::vector<std::pair<std::string, std::string>> somas;
  auto con = OutraConexao();
  auto cur = con->Abrir(
      "SELECT CE.CODIGOEVENTO, (SELECT MAX(EV.DESCREVENTO) FROM EVENTO EV WHERE EV.CODIGOEVENTO = CE.CODIGOEVENTO) AS "
      "DESCRICAO, SUM(CE.VALOREVENTO) AS VALOR FROM CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = 1 AND "
      "CE.CODIGOPERCALCULO = 3 AND (CE.CODIGOEVENTO < 5020 OR CE.CODIGOEVENTO > 5023 OR CE.CODIGOEVENTO = 5020) "
      "GROUP BY CE.CODIGOEVENTO");
  for (cur->First(); !cur->Eof(); cur->Next())
    somas.emplace_back(cur->FieldByName("CODIGOEVENTO").ComoInteger() == 5020
                           ? std::string("Valor Líquido")
                           : cur->FieldByName("DESCRICAO").ComoString(),
                       cur->FieldByName("VALOR").ComoDecimal().Arredondar(2).ParaTextoBR(2));
  ASSERT_FALSE(somas.empty());
  report::TnPastaPrivada pasta;
  const bool pdf = report::ConversorPDFDisponivel();
  const auto saida = pasta.Caminho() / (pdf ? "r.pdf" : "r.html");
  ASSERT_EQ(Relatorio("TnRuvRRResumoFolha", pdf ? "pdf" : "html", saida), kSaidaSucesso) << erros_.str();
  std::string texto = pdf ? report::teste::TextoDoPDF(saida) : LerArquivoRelatorio(saida);
  if (texto.empty()) GTEST_SKIP() << report::teste::kSemPdftotext;
  // The company's page comes first, before the establishments'.
  texto = texto.substr(0, texto.find("Resumo da Folha - Estabelecimento"));
  EXPECT_THAT(texto, HasSubstr("Resumo da Folha - Empresa"));
  ConferirItensDoRecibo(texto, somas);
}

TAVIREL_NOS_DOIS_MOTORES(RelatorioPelaLinhaDeComandoTeste);

}  // namespace
}  // namespace nComandosRelatorio_U_test
}  // namespace host
