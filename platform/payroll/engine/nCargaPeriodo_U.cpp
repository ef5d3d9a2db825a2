#include "nCargaPeriodo_U.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>
#include <optional>
#include <tuple>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nAulasResilicao_U.h"
#include "nLeituraPensaoJudicial_U.h"
#include "platform/payroll/rules/nRegrasDependente_U.h"
#include "nVariaveisEditor_U.h"

namespace payroll {

using namespace fw;

namespace {

// Directors, who are paid on the period's directors' date (TIPOCONTR 04
// Diretor, 08 Diretor Aposentado).
bool EhDiretor(const std::string& tipoContrato) { return tipoContrato == "04" || tipoContrato == "08"; }

// Situation types whose leave may lose the week's rest: suspension, absences.
bool EhFaltaOuSuspensao(const std::string& tipoSituacao) { return tipoSituacao == "27" || tipoSituacao == "99"; }

// The situation type of a vacation leave.
constexpr const char* kTipoSituacaoFerias = "02";

// Legal age limit of the family allowance: under 14.
constexpr int kIdadeLimiteSalarioFamilia = 14;

std::string Contrato(int contrato) { return "Contrato " + std::to_string(contrato); }

TnLancamento Lancamento(const TnClientDataSet& ds, bool variavel) {
  return {ds.FieldByName("CODIGOEVENTO").ComoInteger(), DecimalDoCampo(ds.FieldByName("REFEREVENTO")),
          DecimalDoCampo(ds.FieldByName("VALOREVENTO")), variavel};
}

// "03" -> 3; 0 for a text that is not a whole number.
int NumeroDoTexto(std::string_view texto) {
  int n = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  return erro == std::errc() && fim == texto.data() + texto.size() ? n : 0;
}

// Where a custom formula field's value comes from: the contract's column of
// its name, else its person's.
struct TnOrigemCampo {
  std::string nome;
  std::string coluna;  // "C.X" or "P.X"; empty: erro says why there is none
  std::string erro;
};

TnOrigemCampo OrigemDoCampo(const std::string& nome) {
  const auto dicionario = TnDicionario::Instancia();
  const std::pair<const char*, const char*> tabelas[] = {{"FUNCCONTRATO", "C."}, {"FUNCPESSOA", "P."}};
  for (const auto& [tabela, apelido] : tabelas) {
    const TnTabelaDef* def = dicionario->Tabela(tabela);
    const TnColunaDef* coluna = def ? def->Coluna(nome) : nullptr;
    if (!coluna) continue;
    switch (coluna->tipo.tipo) {
      case TnTipoCampo::SmallInt:
      case TnTipoCampo::Integer:
      case TnTipoCampo::LargeInt:
      case TnTipoCampo::FMTBCD:
      case TnTipoCampo::Float:
      case TnTipoCampo::String:
      case TnTipoCampo::FixedChar:
        // The name is the dictionary's, never the row's text.
        return {nome, apelido + coluna->nome, {}};
      default:
        return {nome, {}, "Campo personalizado " + nome + ": a coluna " + tabela + "." + coluna->nome +
                              " não é um número"};
    }
  }
  return {nome, {}, "Campo personalizado " + nome + ": não há coluna com esse nome em FUNCCONTRATO nem em FUNCPESSOA"};
}

TnValorCampoPersonalizado ValorDoCampo(const TnField& f, const TnOrigemCampo& origem) {
  if (f.EhNulo()) return TnDecimal();
  const TnTipoCampo tipo = f.Tipo().tipo;
  if (tipo != TnTipoCampo::String && tipo != TnTipoCampo::FixedChar) return f.ComoDecimal();
  const std::string texto = f.ComoString();
  if (ApararEspacos(texto).empty()) return TnDecimal();
  if (std::optional<TnDecimal> d = TnDecimal::Ler(ApararEspacos(texto))) return *d;
  return "Campo personalizado " + origem.nome + ": o valor '" + texto + "' não é um número";
}

}  // namespace

TnDecimal DecimalDoCampo(const TnField& f, int escala) {
  return f.EhNulo() ? TnDecimal() : f.ComoDecimal().Arredondar(escala);
}
TnData DataDoCampo(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }
bool SimDoCampo(const TnField& f) { return f.ComoString() == "1"; }

std::pair<int, int> FaixaDosContratos(const std::vector<int>& contratos) {
  if (contratos.empty()) return {0, 0};
  const auto [menor, maior] = std::minmax_element(contratos.begin(), contratos.end());
  return {*menor, *maior};
}

TnCargaPeriodo::TnCargaPeriodo(TnDMConexao& conexao, const TnPeriodoFolha& periodo, const std::vector<int>& contratos)
    : con_(conexao), periodo_(periodo) {
  if (contratos.empty()) return;
  std::tie(primeiro_, ultimo_) = FaixaDosContratos(contratos);
  for (int contrato : contratos) {
    TnEntrada& e = entradas_[contrato];
    e.dados.empresa = periodo.empresa;
    e.dados.contrato = contrato;
    e.dados.compet = periodo.compet;
    e.dados.inicioFolha = periodo.inicio;
    e.dados.fimFolha = periodo.fim;
    e.dados.dataPgto = periodo.dataPgto;
    e.erro = Contrato(contrato) + ": não cadastrado (FUNCCONTRATO)";
  }
  LerContratos();
  LerSalarios();
  LerAulas();
  LerEscalas();
  LerCargosELocais();
  LerFeriados();  // after the schedules and workplaces, whose tables it follows
  LerAfastamentos();
  LerDependentes();
  LerPensoes();
  LerLancamentos();
  LerPessoasECampos();
}

TnDadosContrato TnCargaPeriodo::Retirar(int contrato) {
  auto it = entradas_.find(contrato);
  if (it == entradas_.end()) throw EnCalculoContrato(Contrato(contrato) + ": fora do cálculo do período");
  if (!it->second.erro.empty()) throw EnCalculoContrato(it->second.erro);
  TnDadosContrato d = std::move(it->second.dados);
  entradas_.erase(it);
  return d;
}

TnDadosContrato* TnCargaPeriodo::Dados(int contrato) {
  auto it = entradas_.find(contrato);
  return it == entradas_.end() ? nullptr : &it->second.dados;
}

TnParametros TnCargaPeriodo::Parametros() const {
  return {{"E", periodo_.empresa}, {"CI", primeiro_}, {"CF", ultimo_}};
}

template <class F>
void TnCargaPeriodo::PorContrato(const char* sql, const TnParametros& p, F ler) {
  auto ds = con_.Abrir(sql, p);
  int anterior = INT_MIN;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int contrato = ds->Fields(0).ComoInteger();
    const bool primeira = contrato != anterior;
    anterior = contrato;
    if (TnDadosContrato* d = Dados(contrato)) ler(*ds, *d, primeira);
  }
}

void TnCargaPeriodo::LerContratos() {
  PorContrato(
      "SELECT C.CODIGOFUNCCONTR, C.DATAADM, C.DATADEM, T.CODIGOTIPOCONTR, T.CALCULAINSS, T.CALCULAIRRF, "
      "T.CALCULAFGTS, T.CALCULAPIS, T.PERCFGTS, T.CODIGOTABINSS, T.TIPOCONTR, T.CATEGESOCIAL, C.FORMACALCULO, "
      "C.CATEGESOCIAL CATEGCONTRATO FROM FUNCCONTRATO C "
      "LEFT JOIN TIPOCONTRATO T ON "
      "T.CODIGOTIPOCONTR = C.CODIGOTIPOCONTR WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR BETWEEN :CI AND :CF",
      Parametros(), [this](const TnClientDataSet& ds, TnDadosContrato& d, bool) {
        std::string& erro = entradas_[d.contrato].erro;
        erro.clear();
        d.dataAdm = DataDoCampo(ds.FieldByName("DATAADM"));
        d.dataDem = DataDoCampo(ds.FieldByName("DATADEM"));
        const TnField& forma = ds.FieldByName("FORMACALCULO");
        d.professor = !forma.EhNulo() && (forma.ComoInteger() == 2 || forma.ComoInteger() == 3);
        d.categoriaIntermitente = ds.FieldByName("CATEGCONTRATO").ComoInteger() == kCategoriaIntermitente;
        if (ds.FieldByName("CODIGOTIPOCONTR").EhNulo()) {
          erro = Contrato(d.contrato) + ": tipo de contrato não cadastrado (TIPOCONTRATO)";
          return;
        }
        d.calculaINSS = SimDoCampo(ds.FieldByName("CALCULAINSS"));
        d.calculaIRRF = SimDoCampo(ds.FieldByName("CALCULAIRRF"));
        d.calculaFGTS = SimDoCampo(ds.FieldByName("CALCULAFGTS"));
        d.calculaPIS = SimDoCampo(ds.FieldByName("CALCULAPIS"));
        d.percFGTS = ds.FieldByName("PERCFGTS").EhNulo() ? TnDecimal(8) : DecimalDoCampo(ds.FieldByName("PERCFGTS"));
        d.codigoTabINSS = ds.FieldByName("CODIGOTABINSS").ComoInteger();
        d.seguradoINSS = SeguradoDaCategoriaESocial(ds.FieldByName("CATEGESOCIAL").ComoInteger());
        if (EhDiretor(ds.FieldByName("TIPOCONTR").ComoString()) && !periodo_.dataPgtoDiretores.EhZero())
          d.dataPgto = periodo_.dataPgtoDiretores;
      });
}

// The history rows in force in the period, latest first: the one in force
// at the period's end (each contract's first row), then back to the one in
// force on the contract's first day of the period. Of rows of one start the
// highest SEQ holds.
void TnCargaPeriodo::LerSalarios() {
  PorContrato(
      "SELECT CODIGOFUNCCONTR, VALORSAL, TIPOSALARIO, DATAINICIAL, SEQ FROM FUNCSALARIO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR BETWEEN :CI AND :CF AND DATAINICIAL <= :D ORDER BY CODIGOFUNCCONTR, DATAINICIAL DESC, SEQ DESC",
      Parametros().Adicionar("D", periodo_.fim), [this](const TnClientDataSet& ds, TnDadosContrato& d, bool primeira) {
        const TnData inicio = DataDoCampo(ds.FieldByName("DATAINICIAL"));
        const TnSalarioPeriodo salario{inicio, DecimalDoCampo(ds.FieldByName("VALORSAL")),
                                       ds.FieldByName("TIPOSALARIO").ComoInteger()};
        if (primeira) {
          d.salario = salario.valor;
          d.tipoSalario = salario.tipoSalario;
          d.dataSalario = inicio;
          d.seqSalario = ds.FieldByName("SEQ").ComoInteger();
          d.salarios = {salario};
          return;
        }
        const TnData inicioNoPeriodo = std::max(periodo_.inicio, d.dataAdm);
        if (d.salarios.front().inicio <= inicioNoPeriodo || d.salarios.front().inicio == inicio) return;
        d.salarios.insert(d.salarios.begin(), salario);
      });
}

// A teacher's rows per class type, when the company calculates teachers;
// the mark stays off otherwise. A salary of classes (type 3) is the whole
// month's class pay of the rows in force at the period's end.
void TnCargaPeriodo::LerAulas() {
  const bool calcula = EmpresaCalculaProfessor(con_, periodo_.empresa);
  std::map<int, TnAulasContrato> lidas;
  if (calcula) {
    lidas = LerAulasProfessor(con_, periodo_.empresa, primeiro_, ultimo_, periodo_.inicio, periodo_.fim);
    // The hours a partial termination gave up inside the period are its receipt's.
    AplicarResilicoesNasAulas(lidas, LerAulasResilicao(con_, periodo_.empresa, primeiro_, ultimo_, periodo_.inicio,
                                                       periodo_.fim));
  }
  for (auto& [contrato, e] : entradas_) {
    TnDadosContrato& d = e.dados;
    d.professor = d.professor && calcula;
    if (!d.professor) continue;
    if (auto it = lidas.find(contrato); it != lidas.end()) {
      d.aulas = std::move(it->second.aulas);
      d.faltasAula = std::move(it->second.faltas);
    }
    if (d.tipoSalario != 3) continue;
    TnDecimal mensal;
    for (const auto& [tipo, valor] : PagamentoMensalPorTipoAula(d.aulas, periodo_.fim)) mensal = mensal + valor;
    d.salario = mensal;
    for (TnSalarioPeriodo& s : d.salarios)
      if (s.tipoSalario == 3) s.valor = mensal;
  }
}

void TnCargaPeriodo::LerEscalas() {
  PorContrato(
      "SELECT F.CODIGOFUNCCONTR, E.CARGAHORMENSAL, E.CARGAHORDIARIA, E.CODIGOTABFERIADO, F.DATAINICIAL FROM FUNCESCALA "
      "F JOIN ESCALA E ON E.CODIGOESCALA = F.CODIGOESCALA WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR BETWEEN "
      ":CI AND :CF AND F.DATAINICIAL <= :D ORDER BY F.CODIGOFUNCCONTR, F.DATAINICIAL DESC",
      Parametros().Adicionar("D", periodo_.fim), [](const TnClientDataSet& ds, TnDadosContrato& d, bool primeira) {
        if (!primeira) return;
        d.temEscala = true;
        if (ds.FieldByName("CARGAHORMENSAL").ComoInt64() > 0)
          d.cargaHorariaMensal = ds.FieldByName("CARGAHORMENSAL").ComoInt64();
        d.cargaHorariaDiaria = ds.FieldByName("CARGAHORDIARIA").EhNulo() ? 0 : ds.FieldByName("CARGAHORDIARIA").ComoInt64();
        d.dataEscala = DataDoCampo(ds.FieldByName("DATAINICIAL"));
        if (!ds.FieldByName("CODIGOTABFERIADO").EhNulo())
          d.codigoTabFeriado = ds.FieldByName("CODIGOTABFERIADO").ComoInteger();
      });
}

// Start dates of the position and workplace rows in force (FUNCPERCALCULO
// records them), and the workplace's establishment.
void TnCargaPeriodo::LerCargosELocais() {
  const TnParametros p = Parametros().Adicionar("D", periodo_.fim);
  PorContrato(
      "SELECT CODIGOFUNCCONTR, DATAINICIAL FROM FUNCCARGO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR BETWEEN :CI "
      "AND :CF AND DATAINICIAL <= :D ORDER BY CODIGOFUNCCONTR, DATAINICIAL DESC",
      p, [](const TnClientDataSet& ds, TnDadosContrato& d, bool primeira) {
        if (primeira) d.dataCargo = DataDoCampo(ds.FieldByName("DATAINICIAL"));
      });
  PorContrato(
      "SELECT CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB FROM FUNCLOCAL WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR "
      "BETWEEN :CI AND :CF AND DATATRANSF <= :D ORDER BY CODIGOFUNCCONTR, DATATRANSF DESC",
      p, [](const TnClientDataSet& ds, TnDadosContrato& d, bool primeira) {
        if (!primeira) return;
        d.dataLocal = DataDoCampo(ds.FieldByName("DATATRANSF"));
        d.codigoEstab = ds.FieldByName("CODIGOESTAB").ComoInteger();
      });
}

// The holidays of the schedule's table, else of the establishment's, else of
// the company's payroll configuration, else the national ones, inside the
// period and the six days on either side (a week that crosses its ends).
void TnCargaPeriodo::LerFeriados() {
  const TnParametros empresa{{"E", periodo_.empresa}};
  std::optional<int> daEmpresa;
  auto cfg = con_.Abrir("SELECT CODIGOTABFERESCALA FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = :E", empresa);
  if (!cfg->IsEmpty() && !cfg->Fields(0).EhNulo()) daEmpresa = cfg->Fields(0).ComoInteger();
  std::map<int, int> doEstab;
  auto estabs = con_.Abrir(
      "SELECT CODIGOESTAB, CODIGOTABFERESCALA FROM CFGESTABRUV WHERE CODIGOEMPRESA = :E AND "
      "CODIGOTABFERESCALA IS NOT NULL",
      empresa);
  for (estabs->First(); !estabs->Eof(); estabs->Next()) doEstab[estabs->Fields(0).ComoInteger()] = estabs->Fields(1).ComoInteger();
  std::map<int, std::vector<TnData>> porTabela;
  auto feriados = con_.Abrir(
      "SELECT CODIGOTABFERIADO, DATAFERIADO FROM FERIADO WHERE DATAFERIADO BETWEEN :I AND :F "
      "ORDER BY CODIGOTABFERIADO, DATAFERIADO",
      {{"I", periodo_.inicio.SomarDias(-6)}, {"F", periodo_.fim.SomarDias(6)}});
  for (feriados->First(); !feriados->Eof(); feriados->Next())
    porTabela[feriados->Fields(0).ComoInteger()].push_back(DataDoCampo(feriados->Fields(1)));

  for (auto& [contrato, e] : entradas_) {
    TnDadosContrato& d = e.dados;
    int tabela = daEmpresa.value_or(kTabelaFeriadosNacionais);
    if (d.codigoTabFeriado) tabela = d.codigoTabFeriado;
    else if (auto it = doEstab.find(d.codigoEstab); it != doEstab.end()) tabela = it->second;
    if (auto it = porTabela.find(tabela); it != porTabela.end()) d.feriados = it->second;
  }
}

// Leaves overlapping the competence's year up to the period's end, cut to
// the period when they reach into it (what the month pays) and to the year
// (what the yearly formula variables count). A leave without an end runs to
// its expected end, else past the period; the termination's own leave
// (situation type "07") is the dismissal, counted by DATADEM.
void TnCargaPeriodo::LerAfastamentos() {
  const TnData inicioAno = TnData::DeAnoMesDia(periodo_.compet.Ano(), 1, 1);
  PorContrato(
      "SELECT A.CODIGOFUNCCONTR, A.CODIGOSIT, A.DATAAFAST, A.DATATERMINO, A.DATAPREVTERMINO, A.QTDEHORAFALTA, "
      "A.PERDEDSR, S.TIPOSIT, S.CONSIDDIASSALDOSAL FROM AFASTAMENTO A LEFT JOIN SITUACAO S ON S.CODIGOSIT = "
      "A.CODIGOSIT WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR BETWEEN :CI AND :CF AND A.DATAAFAST <= :FIM AND "
      "(A.DATATERMINO IS NULL OR A.DATATERMINO >= :INI) ORDER BY A.CODIGOFUNCCONTR, A.DATAAFAST, A.SEQ",
      Parametros().Adicionar("FIM", periodo_.fim).Adicionar("INI", std::min(inicioAno, periodo_.inicio)),
      [this, inicioAno](const TnClientDataSet& ds, TnDadosContrato& d, bool) {
        const std::string tipo = ds.FieldByName("TIPOSIT").ComoString();
        if (tipo == "07") return;
        TnData fim = DataDoCampo(ds.FieldByName("DATATERMINO"));
        if (fim.EhZero()) fim = DataDoCampo(ds.FieldByName("DATAPREVTERMINO"));
        if (fim.EhZero()) fim = periodo_.fim;
        const TnData inicio = DataDoCampo(ds.FieldByName("DATAAFAST"));
        fim = std::min(fim, d.dataDem.EhZero() ? periodo_.fim : std::min(periodo_.fim, d.dataDem));
        TnAfastamentoPeriodo a;
        a.codigoSit = ds.FieldByName("CODIGOSIT").ComoInteger();
        a.inicio = std::max(inicio, std::max(periodo_.inicio, d.dataAdm));
        a.fim = fim;
        a.contaComoTrabalhado = SimDoCampo(ds.FieldByName("CONSIDDIASSALDOSAL"));
        a.perdeDSR = EhFaltaOuSuspensao(tipo) && SimDoCampo(ds.FieldByName("PERDEDSR"));
        a.ferias = tipo == kTipoSituacaoFerias;
        if (a.inicio <= a.fim) d.afastamentos.push_back(a);
        TnAfastamentoAno ano;
        ano.codigoSit = a.codigoSit;
        ano.tipoSit = NumeroDoTexto(tipo);
        ano.inicio = std::max(inicio, std::max(inicioAno, d.dataAdm));
        ano.fim = fim;
        ano.minutosFalta = ds.FieldByName("QTDEHORAFALTA").EhNulo() ? 0 : ds.FieldByName("QTDEHORAFALTA").ComoInt64();
        if (ano.inicio <= ano.fim) d.afastamentosAno.push_back(ano);
      });
}

// Dependants counted in the competence: for income tax those marked so,
// until their end date or death; for the family allowance children under
// the age limit (or unable to work) whose certificate was delivered by the
// period's end (Lei 8.213/91 art. 67: no certificate date, no allowance).
void TnCargaPeriodo::LerDependentes() {
  PorContrato(
      "SELECT CODIGOFUNCCONTR, DATANASC, PARENTESCO, EHDEPENDENTEIR, IDADELIMSALFAM, INCAPAZTRABALHAR, DATABAIXA, "
      "DATAFIMIR, ENTREGACERT, CPFDEPEND FROM DEPENDENTE WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR BETWEEN :CI AND :CF",
      Parametros(), [this](const TnClientDataSet& ds, TnDadosContrato& d, bool) {
        const TnData& compet = periodo_.compet;
        const TnData baixa = DataDoCampo(ds.FieldByName("DATABAIXA"));
        if (!baixa.EhZero() && baixa < compet) return;
        const TnData fimIR = DataDoCampo(ds.FieldByName("DATAFIMIR"));
        if (SimDoCampo(ds.FieldByName("EHDEPENDENTEIR")) && (fimIR.EhZero() || fimIR >= compet)) {
          ++d.dependentesIRRF;
          const TnField& cpf = ds.FieldByName("CPFDEPEND");
          if (!cpf.EhNulo() && !cpf.ComoString().empty()) d.cpfsDependentesIRRF.push_back(cpf.ComoString());
        }
        if (!EhParentescoFilho(ds.FieldByName("PARENTESCO").ComoString())) return;
        const TnData certidao = DataDoCampo(ds.FieldByName("ENTREGACERT"));
        if (certidao.EhZero() || certidao > periodo_.fim) return;
        const TnField& idadeLimite = ds.FieldByName("IDADELIMSALFAM");
        const int limite =
            idadeLimite.EhNulo() || idadeLimite.ComoInteger() <= 0 ? kIdadeLimiteSalarioFamilia : idadeLimite.ComoInteger();
        // The month the child turns the limit still counts.
        if (IdadeEmAnos(DataDoCampo(ds.FieldByName("DATANASC")), periodo_.inicio) < limite ||
            SimDoCampo(ds.FieldByName("INCAPAZTRABALHAR")))
          ++d.filhosSalarioFamilia;
      });
}

// The judicial alimonies in force in some day of the period that the monthly
// payroll deducts (DESCNORMAL), each with the pay items of its base for the
// normal payroll (PENSAOJUDEV, DESCONTAR 1).
void TnCargaPeriodo::LerPensoes() {
  for (auto& [contrato, pensoes] : LerPensoesJudiciais(con_, periodo_.empresa, primeiro_, ultimo_, periodo_.inicio,
                                                       periodo_.fim, TnFolhaPensao::Normal))
    if (TnDadosContrato* d = Dados(contrato)) d->pensoes = std::move(pensoes);
}

// Fixed entries, then the company's fixed pay items (they reach every
// contract), then the period's variable entries.
void TnCargaPeriodo::LerLancamentos() {
  PorContrato(
      "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM EVENTOFIXO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR BETWEEN :CI AND :CF AND (COMPETINICIAL IS NULL OR COMPETINICIAL <= :COMPET) AND "
      "(COMPETFINAL IS NULL OR COMPETFINAL >= :COMPET) ORDER BY CODIGOFUNCCONTR, SEQ",
      Parametros().Adicionar("COMPET", periodo_.compet), [](const TnClientDataSet& ds, TnDadosContrato& d, bool) {
        d.lancamentos.push_back(Lancamento(ds, false));
      });
  std::vector<TnLancamento> daEmpresa;
  auto empresa = con_.Abrir(
      "SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM EVENTOEMPRESA WHERE CODIGOEMPRESA = :E AND "
      "COMPETINICIAL <= :COMPET AND COMPETFINAL >= :COMPET ORDER BY SEQ",
      {{"E", periodo_.empresa}, {"COMPET", periodo_.compet}});
  for (empresa->First(); !empresa->Eof(); empresa->Next()) daEmpresa.push_back(Lancamento(*empresa, false));
  if (!daEmpresa.empty())
    for (auto& [contrato, e] : entradas_)
      e.dados.lancamentos.insert(e.dados.lancamentos.end(), daEmpresa.begin(), daEmpresa.end());
  PorContrato(
      "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = :E AND "
      "CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR BETWEEN :CI AND :CF ORDER BY CODIGOFUNCCONTR, SEQ",
      Parametros().Adicionar("P", periodo_.periodo), [](const TnClientDataSet& ds, TnDadosContrato& d, bool) {
        d.lancamentos.push_back(Lancamento(ds, true));
      });
}

// The worker's birth date and CPF, and the custom formula fields: each name of
// EVENTOFORMULACAMPO is a column of the contract (FUNCCONTRATO), else of its
// person (FUNCPESSOA), read as a number ('1' Sim, '0' Não; empty or null 0).
void TnCargaPeriodo::LerPessoasECampos() {
  std::vector<TnOrigemCampo> campos;
  auto nomes = con_.Abrir("SELECT NOME FROM EVENTOFORMULACAMPO ORDER BY NOME");
  for (nomes->First(); !nomes->Eof(); nomes->Next()) campos.push_back(OrigemDoCampo(nomes->Fields(0).ComoString()));
  std::string sql = "SELECT C.CODIGOFUNCCONTR, P.DATANASC, P.CPFFUNC";
  for (std::size_t i = 0; i < campos.size(); ++i)
    if (!campos[i].coluna.empty()) sql += ", " + campos[i].coluna + " AS CAMPO" + std::to_string(i);
  sql += " FROM FUNCCONTRATO C LEFT JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE "
         "C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR BETWEEN :CI AND :CF";
  PorContrato(sql.c_str(), Parametros(), [&campos](const TnClientDataSet& ds, TnDadosContrato& d, bool) {
    d.nascimento = DataDoCampo(ds.FieldByName("DATANASC"));
    if (!ds.FieldByName("CPFFUNC").EhNulo()) d.cpf = ds.FieldByName("CPFFUNC").ComoString();
    for (std::size_t i = 0; i < campos.size(); ++i)
      d.camposPersonalizados[campos[i].nome] =
          campos[i].coluna.empty() ? TnValorCampoPersonalizado(campos[i].erro)
                                   : ValorDoCampo(ds.FieldByName("CAMPO" + std::to_string(i)), campos[i]);
  });
}

}  // namespace payroll
