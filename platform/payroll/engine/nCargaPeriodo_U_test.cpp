#include "nCargaPeriodo_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "nGravacaoCalculo_U.h"

namespace payroll {
namespace nCargaPeriodo_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

using TnLinha = std::map<std::string, TnValor>;

// Company 1, period 1 of 05/2025, read for several contracts at once:
// each contract must get its own rows, never a neighbour's.
class CargaPeriodoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"FUNCCONTRATO", "TIPOCONTRATO", "FUNCSALARIO", "FUNCESCALA", "ESCALA", "FUNCCARGO", "FUNCLOCAL",
                  "AFASTAMENTO", "SITUACAO", "DEPENDENTE", "PENSAOJUD", "PENSAOJUDEV", "EVENTOFIXO", "EVENTOEMPRESA",
                  "EVENTOVARIAVEL", "FERIADO", "CFGESTABRUV", "CFGEMPRESARUV", "CALCULOEVENTO", "IMPOSTOCALCULO", "CALCULOIRRF", "EVENTO",
                  "FUNCPERCALCULO", "MEMORIACALCULO", "CALCULOPENSAO", "FUNCPESSOA", "EVENTOFORMULACAMPO", "RECIBOFERIAS", "FERIASEVENTO", "FERIASEVDCTO", "RECIBOFERIASDIASDESCON"});
    periodo_.empresa = 1;
    periodo_.periodo = 1;
    periodo_.tipoCalc = 1;
    periodo_.compet = periodo_.inicio = Dia(1, 5, 2025);
    periodo_.fim = Dia(31, 5, 2025);
    periodo_.dataPgto = Dia(5, 6, 2025);
    Inserir("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 1}, {"DESCRTIPOCONTR", "Empregado"}, {"CALCULAINSS", "1"}});
    for (int escala : {1, 2})
      Inserir("ESCALA", {{"CODIGOESCALA", escala}, {"DESCRESCALA", "Escala"}, {"CARGAHORMENSAL", 220 * 60},
                         {"CODIGOTABFERIADO", escala == 2 ? TnValor(7) : TnValor()}});
    // Holiday tables: 7 the schedule's, 8 establishment 2's, 9 the company's.
    for (auto [tabela, dia] : {std::pair{7, 1}, {8, 9}, {9, 21}, {9, 22}})
      Inserir("FERIADO", {{"CODIGOTABFERIADO", tabela}, {"DATAFERIADO", Dia(dia, 5, 2025)}});
    Inserir("FERIADO", {{"CODIGOTABFERIADO", 9}, {"DATAFERIADO", Dia(1, 6, 2025)}});
    Inserir("CFGEMPRESARUV", {{"CODIGOEMPRESA", 1}, {"CODIGOTABFERESCALA", 9}});
    Inserir("CFGESTABRUV", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"CODIGOTABFERESCALA", 8}});
    Inserir("CFGESTABRUV", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 3}});
  }

  // A row with the given columns; other required columns get neutral values.
  void Inserir(const std::string& tabela, const TnLinha& valores) {
    fw::teste::InserirLinhaMinima(Conexao(), tabela, valores);
  }

  void Contrato(int codigo, int escala, int estab, TnValor tipo = 1) {
    Inserir("FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"CODIGOTIPOCONTR", tipo},
                             {"DATAADM", Dia(1, 1, 2024)}, {"CODIGOSIT", 1}});
    Inserir("FUNCESCALA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"DATAINICIAL", Dia(1, 1, 2024)},
                           {"CODIGOESCALA", escala}});
    Inserir("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"DATATRANSF", Dia(1, 1, 2024)},
                          {"CODIGOESTAB", estab}});
  }
  void Salario(int contrato, TnData inicio, int seq, const char* valor) {
    Inserir("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", inicio},
                            {"SEQ", seq}, {"TIPOSALARIO", 1}, {"VALORSAL", TnDecimal::DeTexto(valor)}});
  }
  static std::string Feriados(const TnDadosContrato& d) {
    std::string r;
    for (TnData f : d.feriados) r += std::to_string(f.Dia()) + " ";
    return r;
  }

  TnPeriodoFolha periodo_;
};

TEST_P(CargaPeriodoTeste, CadaContratoComSuasLinhas) {
  Contrato(1, 2, 1);  // the schedule's holiday table
  Contrato(2, 1, 2);  // the establishment's
  Contrato(3, 1, 3);  // an establishment without a table: the company's
  Contrato(4, 1, 1, 99);  // a type not registered
  Salario(1, Dia(1, 1, 2024), 1, "1000");
  Salario(1, Dia(1, 5, 2025), 1, "1100");
  Salario(1, Dia(1, 5, 2025), 2, "1200");  // same start: the later SEQ
  Salario(1, Dia(1, 6, 2025), 1, "9999");  // after the period
  Salario(3, Dia(1, 3, 2025), 1, "3000");
  for (auto [contrato, seq, evento] : {std::tuple{1, 2, 30}, {1, 1, 31}, {3, 1, 32}})
    Inserir("EVENTOFIXO", {{"CODIGOEMPRESA", 1}, {"SEQ", seq}, {"CODIGOFUNCCONTR", contrato},
                           {"CODIGOEVENTO", evento}, {"VALOREVENTO", TnDecimal(1)}});
  Inserir("EVENTOEMPRESA", {{"CODIGOEMPRESA", 1}, {"SEQ", 1}, {"CODIGOEVENTO", 40}, {"COMPETINICIAL", Dia(1, 1, 2025)},
                            {"COMPETFINAL", Dia(1, 12, 2025)}});
  Inserir("EVENTOVARIAVEL", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"SEQ", 1}, {"CODIGOFUNCCONTR", 1},
                             {"CODIGOEVENTO", 50}, {"VALOREVENTO", TnDecimal(2)}});

  TnCargaPeriodo carga(Conexao(), periodo_, {1, 2, 3, 4, 5});
  const TnDadosContrato um = carga.Retirar(1);
  EXPECT_EQ(um.salario->ParaTextoBR(2, false), "1200,00");
  EXPECT_EQ(um.seqSalario, 2);
  EXPECT_EQ(Feriados(um), "1 ");
  std::string lancamentos;
  for (const auto& l : um.lancamentos) lancamentos += std::to_string(l.codigoEvento) + (l.variavel ? "v " : " ");
  EXPECT_EQ(lancamentos, "31 30 40 50v ");  // fixed by SEQ, the company's, then variable

  const TnDadosContrato dois = carga.Retirar(2);
  EXPECT_FALSE(dois.salario.has_value());
  EXPECT_EQ(Feriados(dois), "9 ");
  EXPECT_EQ(dois.codigoEstab, 2);
  const TnDadosContrato tres = carga.Retirar(3);
  EXPECT_EQ(tres.salario->ParaTextoBR(2, false), "3000,00");
  EXPECT_EQ(Feriados(tres), "21 22 1 ");  // and 1 June: the week that crosses the period's end
  EXPECT_EQ(tres.lancamentos.size(), 2u);

  const std::pair<int, const char*> falhas[] = {
      {4, "Contrato 4: tipo de contrato não cadastrado (TIPOCONTRATO)"},
      {5, "Contrato 5: não cadastrado (FUNCCONTRATO)"},
      {1, "Contrato 1: fora do cálculo do período"},  // handed over once
  };
  for (auto [contrato, mensagem] : falhas) {
    try {
      carga.Retirar(contrato);
      ADD_FAILURE() << contrato;
    } catch (const EnCalculoContrato& e) {
      EXPECT_STREQ(e.what(), mensagem);
    }
  }
}

// What the formula editor's variables read: the birth date, the leaves of
// the competence's year (those reaching into the period also cut to it),
// and each custom field as the column of its name, or why it has none.
TEST_P(CargaPeriodoTeste, DadosDasVariaveisDoEditor) {
  Contrato(1, 1, 1);
  Contrato(2, 1, 1);
  Conexao().Executar("UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = 101, DIACONTREXP = 45, OPTANTEFGTS = '1', "
                     "MATRICULAESOCIAL = 'A-17' WHERE CODIGOFUNCCONTR = 1");
  Conexao().Executar("UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = 102, DIACONTREXP = NULL WHERE CODIGOFUNCCONTR = 2");
  Inserir("FUNCPESSOA", {{"CODIGOFUNCPESSOA", 101}, {"NOMEFUNC", "Ana"}, {"DATANASC", Dia(20, 5, 1990)},
                         {"GRAUINSTR", 7}, {"DEFFISICA", "1"}});
  for (const char* nome : {"DIACONTREXP", "grauinstr", "DEFFISICA", "OPTANTEFGTS", "MATRICULAESOCIAL", "DATAADM", "BONUSX"})
    Inserir("EVENTOFORMULACAMPO", {{"NOME", nome}});
  for (auto [codigo, tipo] : {std::pair{10, "03"}, {11, "06"}, {12, "07"}, {13, "99"}})
    Inserir("SITUACAO", {{"CODIGOSIT", codigo}, {"TIPOSIT", tipo}, {"CONSIDDIASSALDOSAL", "0"}});
  struct Afastamento {
    int seq, situacao;
    TnData inicio;
    TnValor termino;
    TnValor minutos;
  };
  const Afastamento afastamentos[] = {
      {1, 10, Dia(10, 11, 2024), Dia(20, 12, 2024), {}},  // last year's
      {2, 10, Dia(10, 2, 2025), Dia(5, 3, 2025), {}},
      {3, 13, Dia(12, 5, 2025), Dia(12, 5, 2025), 120},
      {4, 11, Dia(20, 5, 2025), Dia(10, 6, 2025), {}},
      {5, 12, Dia(31, 5, 2025), {}, {}},  // the termination's own
  };
  for (const Afastamento& a : afastamentos)
    Inserir("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAAFAST", a.inicio}, {"SEQ", a.seq},
                            {"CODIGOSIT", a.situacao}, {"DATATERMINO", a.termino}, {"QTDEHORAFALTA", a.minutos}});

  TnCargaPeriodo carga(Conexao(), periodo_, {1, 2});
  const TnDadosContrato um = carga.Retirar(1);
  EXPECT_EQ(um.nascimento, Dia(20, 5, 1990));
  std::string ano;
  for (const TnAfastamentoAno& a : um.afastamentosAno)
    ano += std::to_string(a.codigoSit) + "/" + std::to_string(a.tipoSit) + " " + a.inicio.ParaTextoBR() + "-" +
           a.fim.ParaTextoBR() + " " + std::to_string(a.minutosFalta) + "; ";
  EXPECT_EQ(ano, "10/3 10/02/2025-05/03/2025 0; 13/99 12/05/2025-12/05/2025 120; 11/6 20/05/2025-31/05/2025 0; ");
  std::string periodo;
  for (const TnAfastamentoPeriodo& a : um.afastamentos)
    periodo += std::to_string(a.codigoSit) + " " + a.inicio.ParaTextoBR() + "-" + a.fim.ParaTextoBR() + "; ";
  EXPECT_EQ(periodo, "13 12/05/2025-12/05/2025; 11 20/05/2025-31/05/2025; ");

  const std::pair<const char*, const char*> campos[] = {
      {"DIACONTREXP", "45"},
      {"GRAUINSTR", "7"},
      {"DEFFISICA", "1"},
      {"OPTANTEFGTS", "1"},
      {"MATRICULAESOCIAL", "Campo personalizado MATRICULAESOCIAL: o valor 'A-17' não é um número"},
      {"DATAADM", "Campo personalizado DATAADM: a coluna FUNCCONTRATO.DATAADM não é um número"},
      {"BONUSX", "Campo personalizado BONUSX: não há coluna com esse nome em FUNCCONTRATO nem em FUNCPESSOA"},
  };
  auto texto = [](const TnValorCampoPersonalizado& v) {
    const auto* d = std::get_if<TnDecimal>(&v);
    return d ? d->ParaTexto() : std::get<std::string>(v);
  };
  for (auto [nome, esperado] : campos) {
    ASSERT_TRUE(um.camposPersonalizados.count(nome)) << nome;
    EXPECT_EQ(texto(um.camposPersonalizados.at(nome)), esperado) << nome;
  }
  // No person row, an empty column: no birth date, zero.
  const TnDadosContrato dois = carga.Retirar(2);
  EXPECT_TRUE(dois.nascimento.EhZero());
  EXPECT_TRUE(dois.afastamentosAno.empty());
  EXPECT_EQ(texto(dois.camposPersonalizados.at("DIACONTREXP")), "0");
  EXPECT_EQ(texto(dois.camposPersonalizados.at("GRAUINSTR")), "0");
}

// What the law rules of the calculation read: the salaries of the period,
// the directors' payment date, the family allowance only for a child whose
// certificate was delivered, the absences that lose the week's rest and the
// judicial alimonies of the monthly payroll.
TEST_P(CargaPeriodoTeste, DadosDasRegrasLegais) {
  periodo_.dataPgtoDiretores = Dia(30, 5, 2025);
  Inserir("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 2}, {"DESCRTIPOCONTR", "Diretor"}, {"TIPOCONTR", "04"}});
  Contrato(1, 1, 1);
  Contrato(2, 1, 1, 2);
  Salario(1, Dia(1, 1, 2024), 1, "3000");
  Salario(1, Dia(16, 5, 2025), 1, "3300");
  Salario(1, Dia(16, 5, 2025), 2, "3400");  // same start: the later SEQ
  Salario(1, Dia(1, 6, 2025), 1, "9999");   // after the period
  Salario(2, Dia(1, 5, 2025), 1, "8000");
  // Contract 1's children: certificate in April, in May, in June (after the
  // period) and none.
  const std::pair<int, TnValor> certidoes[] = {
      {1, Dia(10, 4, 2025)}, {2, Dia(31, 5, 2025)}, {3, Dia(1, 6, 2025)}, {4, TnValor()}};
  for (const auto& [filho, certidao] : certidoes)
    Inserir("DEPENDENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGODEPEND", filho},
                           {"NOMEDEPEND", "Filho"}, {"DATANASC", Dia(1, 1, 2020)}, {"PARENTESCO", "11"},
                           {"EHDEPENDENTEIR", "0"}, {"ENTREGACERT", certidao}});
  Inserir("SITUACAO", {{"CODIGOSIT", 50}, {"DESCRSIT", "Faltas"}, {"TIPOSIT", "99"}});
  Inserir("SITUACAO", {{"CODIGOSIT", 10}, {"DESCRSIT", "Doença"}, {"TIPOSIT", "03"}});
  const std::tuple<int, int, const char*> afastamentos[] = {{1, 50, "1"}, {2, 50, "0"}, {3, 10, "1"}};
  for (auto [seq, situacao, perde] : afastamentos)
    Inserir("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAAFAST", Dia(5 + seq, 5, 2025)},
                            {"SEQ", seq}, {"CODIGOSIT", situacao}, {"DATATERMINO", Dia(5 + seq, 5, 2025)},
                            {"PERDEDSR", perde}});
  // Alimonies: of the monthly payroll and in force; not of the monthly payroll; ended in April.
  const std::tuple<int, const char*, TnData> pensoes[] = {
      {1, "1", Dia(31, 12, 2030)}, {2, "0", Dia(31, 12, 2030)}, {3, "1", Dia(30, 4, 2025)}};
  for (auto [beneficiario, normal, fim] : pensoes)
    Inserir("PENSAOJUD", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGOBENEF", beneficiario},
                          {"NOMEBENEF", "Maria"}, {"TIPOPGTO", 1}, {"PERCVALOR", TnDecimal::DeTexto("30")},
                          {"DESCONTAIRRF", "0"}, {"DESCNORMAL", normal}, {"DATAINICIAL", Dia(1, 1, 2025)},
                          {"DATAFINAL", fim}});
  // The base of the normal payroll (DESCONTAR 1): the salary less the absences; that of the 13th salary apart.
  const std::tuple<int, int, int, int> bases[] = {{1, 1, 1, 1}, {1, 2, -1, 60}, {3, 1, 1, 31}};
  for (auto [descontar, seq, sinal, evento] : bases)
    Inserir("PENSAOJUDEV", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGOBENEF", 1},
                            {"DESCONTAR", descontar}, {"SEQ", seq}, {"SINALEVENTO", sinal}, {"CODIGOEVENTO", evento}});

  TnCargaPeriodo carga(Conexao(), periodo_, {1, 2});
  const TnDadosContrato um = carga.Retirar(1);
  std::string salarios;
  for (const TnSalarioPeriodo& sp : um.salarios)
    salarios += sp.inicio.ParaTextoBR().substr(0, 5) + " " + sp.valor.ParaTextoBR(0, false) + "; ";
  EXPECT_EQ(salarios, "01/01 3000; 16/05 3400; ");
  EXPECT_EQ(um.salario->ParaTextoBR(0, false), "3400");
  EXPECT_EQ(um.dataPgto, Dia(5, 6, 2025));
  EXPECT_EQ(um.filhosSalarioFamilia, 2);
  std::string faltas;
  for (const TnAfastamentoPeriodo& a : um.afastamentos)
    faltas += std::to_string(a.inicio.Dia()) + (a.perdeDSR ? " perde; " : "; ");
  EXPECT_EQ(faltas, "6 perde; 7; 8; ");
  EXPECT_TRUE(um.pensoes.empty());

  const TnDadosContrato dois = carga.Retirar(2);
  EXPECT_EQ(dois.dataPgto, Dia(30, 5, 2025));  // a director
  EXPECT_EQ(dois.salarios.size(), 1u);
  ASSERT_EQ(dois.pensoes.size(), 1u);
  const TnPensaoJudicial& p = dois.pensoes[0];
  EXPECT_EQ(p.beneficiario, 1);
  EXPECT_TRUE(p.percentual);
  EXPECT_EQ(p.percentualOuValor, TnDecimal(30));
  EXPECT_FALSE(p.deduzIRRF);
  std::string base;
  for (const TnItemBasePensao& item : p.base) base += std::to_string(item.sinal * item.codigoEvento) + " ";
  EXPECT_EQ(base, "1 -60 ");
}

// Without a table of the schedule, the establishment or the company, the
// delivered national holidays.
TEST_P(CargaPeriodoTeste, SemTabelaDeFeriadosOsNacionais) {
  Conexao().Executar("DELETE FROM CFGEMPRESARUV");
  Inserir("FERIADO", {{"CODIGOTABFERIADO", kTabelaFeriadosNacionais}, {"DATAFERIADO", Dia(1, 5, 2025)}});
  Contrato(1, 1, 3);  // establishment 3 names no table
  Contrato(2, 2, 3);  // the schedule's table 7
  TnCargaPeriodo carga(Conexao(), periodo_, {1, 2});
  EXPECT_EQ(Feriados(carga.Retirar(1)), "1 ");
  EXPECT_EQ(Feriados(carga.Retirar(2)), "1 ");  // table 7's own 1 May
}

// The delivered national holidays: each year's fixed dates and its Good
// Friday (two days before Easter); Carnival, no holiday under federal law,
// is not among them.
TEST(FeriadosNacionais, EntreguesAnoAAno) {
  std::map<int, std::vector<std::string>> porAno;
  for (const TnLinhasDef& bloco : TnDicionario::Instancia()->Linhas()) {
    if (bloco.demo || bloco.tabela != "FERIADO") continue;
    for (const TnValores& linha : bloco.linhas) {
      ASSERT_EQ(linha[0].ComoInteger(), kTabelaFeriadosNacionais);
      const TnData d = linha[1].ComoData();
      porAno[d.Ano()].push_back(d.ParaTextoBR().substr(0, 5));
    }
  }
  const std::pair<int, const char*> sextasSantas[] = {{2024, "29/03"}, {2025, "18/04"}, {2026, "03/04"}, {2027, "26/03"}};
  for (auto [ano, sextaSanta] : sextasSantas) {
    std::vector<std::string> esperado{"01/01", "21/04", "01/05", "07/09", "12/10", "02/11", "15/11", "20/11", "25/12"};
    esperado.push_back(sextaSanta);
    std::sort(esperado.begin(), esperado.end(), [](const std::string& a, const std::string& b) {
      return a.substr(3) + a.substr(0, 2) < b.substr(3) + b.substr(0, 2);
    });
    EXPECT_EQ(porAno[ano], esperado) << ano;
  }
  EXPECT_EQ(porAno.size(), 4u);
}

// A second writing of the period replaces its rows: the pay items the user
// typed stay, IMPOSTOCALCULO.SEQ goes on after the other periods' rows.
TEST_P(CargaPeriodoTeste, GravacaoRepetidaSubstituiAsLinhas) {
  Inserir("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOPERCALCULO", 9}, {"SEQ", 4}});
  Inserir("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 1},
                            {"CODIGOEVENTO", 20}, {"VALOREVENTO", TnDecimal(77)}, {"ORIGEMDADO", 2}});
  TnDadosContrato d;
  d.empresa = 1;
  d.contrato = 1;
  d.dataAdm = Dia(1, 1, 2024);
  d.dataPgto = periodo_.dataPgto;
  TnResultadoContrato r;
  r.empresa = 1;
  r.contrato = 1;
  for (int evento : {10, 20}) {
    TnItemCalculado item;
    item.codigo = evento;
    item.valor = TnDecimal(5);
    r.itens.push_back(item);
  }
  r.memoria.push_back({10, TnDecimal(5), "Memória"});
  for (int vez = 0; vez < 2; ++vez) {
    // A run of its own reads what is there, and the same writer writes twice.
    TnGravacaoCalculo gravacao(Conexao(), periodo_, {1}, 0, true);
    gravacao.Gravar(d, r);
    if (vez == 1) gravacao.Gravar(d, r);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, ORIGEMDADO FROM CALCULOEVENTO ORDER BY CODIGOEVENTO"), "10,1;20,2;");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, SEQ FROM IMPOSTOCALCULO ORDER BY CODIGOPERCALCULO"), "1,5;9,4;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPERCALCULO"), "1;");
  EXPECT_EQ(Linhas("SELECT SEQ FROM MEMORIACALCULO"), "1;");
  EXPECT_THROW(TnGravacaoCalculo(Conexao(), periodo_, {1}, 0, false).Gravar(TnDadosContrato{}, TnResultadoContrato{}),
               std::logic_error);
}

TAVIREL_NOS_DOIS_MOTORES(CargaPeriodoTeste);

}  // namespace
}  // namespace nCargaPeriodo_U_test
}  // namespace payroll
