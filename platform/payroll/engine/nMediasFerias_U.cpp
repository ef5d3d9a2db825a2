#include "nMediasFerias_U.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "nCargaPeriodo_U.h"
#include "platform/payroll/formulas/nCatalogoFormula_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kReferenciaHora = 1;
constexpr int kMesesDoAno = 12;

// Months of the period up to the day before the vacation (a period ended
// early by a termination or a collective vacation has fewer), at most 12.
int MesesDoPeriodo(TnData inicio, TnData fim) {
  int meses = 0;
  for (TnData m = inicio; m <= fim && meses < kMesesDoAno; m = m.SomarMeses(1)) ++meses;
  return meses;
}

// One pay item's figures in the monthly calculations, per competence.
struct TnEventoLido {
  int codigo = 0;
  bool horas = false, valores = false;  // which averages it takes
  TnDecimal fator = TnDecimal(1);       // of its hours
  std::map<TnData, TnDecimal> minutos, quantias;
};

// An exception of the worker's union and the pay items it names.
struct TnExcecaoLida {
  int consideracao = kConsidMediaSomenteMaiores;
  bool desconsideraMenor = false;
  int tipoValores = kTipoMediaPeriodoAquisitivo, tipoHoras = kTipoMediaPeriodoAquisitivo;
  int forma = kFormaCalculoIndividual;
  std::vector<TnLinhaExcecaoMedia> linhas;
  std::vector<int> eventos;
  bool Agrupada() const { return forma == kFormaCalculoAgrupado || eventos.size() >= 2; }
};

// The pay items with an hour (61) or value (71) formula for averages.
void EventosComFormulaDeMedia(TnDMConexao& con, std::set<int>& hora, std::set<int>& valor) {
  auto ds = con.Abrir("SELECT CODIGOEVENTO, TIPO FROM EVENTOFORMULA");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::optional<int> tipo = LerTipoFormula(ds->Fields(1).ComoString());
    if (tipo == kFormulaHoraMedia) hora.insert(ds->Fields(0).ComoInteger());
    if (tipo == kFormulaValorMedia) valor.insert(ds->Fields(0).ComoInteger());
  }
}

// The union of the contract's history in force on the vacation's first day; 0: none.
int SindicatoNoInicio(TnDMConexao& con, const TnChaveRecibo& c) {
  auto ds = con.Abrir(
      "SELECT F.CODIGOSIND FROM FUNCSINDICATO F WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C AND " +
          CondicaoVigente({.tabela = "FUNCSINDICATO",
                           .coluna = "DATAINICIAL",
                           .linha = "F",
                           .sub = "G",
                           .chaves = ChavesContrato(":E", ":C"),
                           .data = ":I"}),
      {{"E", c.empresa}, {"C", c.contrato}, {"I", c.inicioFerias}});
  return ds->Eof() ? 0 : InteiroOuZero(ds->Fields(0));
}

// The union's exceptions that have pay items and month rows, by sequence.
std::map<int, TnExcecaoLida> ExcecoesDoSindicato(TnDMConexao& con, int sindicato) {
  std::map<int, TnExcecaoLida> r;
  if (sindicato == 0) return r;
  const TnParametros p{{"S", sindicato}};
  auto ex = con.Abrir(
      "SELECT SEQEXCECAOMEDIA, CONSIDMEDIA, DESCMENORVALMEDIA, TIPOMEDIAVALVAR, FORMACALCULO, TIPOMEDIAHORAEXT FROM "
      "SINDEXCECAOMEDIA WHERE CODIGOSIND = :S",
      p);
  for (ex->First(); !ex->Eof(); ex->Next()) {
    TnExcecaoLida& x = r[ex->Fields(0).ComoInteger()];
    x.consideracao = InteiroOuZero(ex->Fields(1));
    x.desconsideraMenor = x.consideracao == kConsidMediaSomenteMaiores && ex->Fields(2).ComoString() == "1";
    x.tipoValores = InteiroOuZero(ex->Fields(3));
    x.forma = InteiroOuZero(ex->Fields(4));
    x.tipoHoras = InteiroOuZero(ex->Fields(5));
  }
  auto det = con.Abrir(
      "SELECT SEQEXCECAOMEDIA, MESESMEDIA, MAIORMEDIA, DIVMEDIA FROM SINDEXCECAOMEDIADET WHERE CODIGOSIND = :S "
      "ORDER BY SEQEXCECAOMEDIA, SEQ",
      p);
  for (det->First(); !det->Eof(); det->Next())
    if (auto it = r.find(det->Fields(0).ComoInteger()); it != r.end())
      it->second.linhas.push_back(
          {InteiroOuZero(det->Fields(1)), InteiroOuZero(det->Fields(2)), InteiroOuZero(det->Fields(3))});
  auto ev = con.Abrir(
      "SELECT SEQEXCECAOMEDIA, CODIGOEVENTO FROM SINDEXCECAOMEDIAEVENTO WHERE CODIGOSIND = :S "
      "ORDER BY SEQEXCECAOMEDIA, CODIGOEVENTO",
      p);
  for (ev->First(); !ev->Eof(); ev->Next())
    if (auto it = r.find(ev->Fields(0).ComoInteger()); it != r.end())
      it->second.eventos.push_back(ev->Fields(1).ComoInteger());
  std::erase_if(r, [](const auto& par) { return par.second.linhas.empty() || par.second.eventos.empty(); });
  return r;
}

// The rule an exception gives for one kind of average (hours or values).
TnRegraMedia RegraDe(const TnExcecaoLida& x, const TnLinhaExcecaoMedia& linha, int tipoMeses) {
  TnRegraMedia r;
  r.consideracao = x.consideracao;
  r.desconsideraMenor = x.desconsideraMenor;
  r.tipoMeses = tipoMeses;
  r.meses = linha.meses;
  // With "3 Maiores e 3 Menores" every month of the average counts.
  r.maiores = x.consideracao == kConsidMedia3Maiores3Menores ? linha.meses : linha.maiores;
  r.divisor = linha.divisor;
  return r;
}

// What the averages read and the windows they take.
class TnLeituraMedias {
 public:
  TnLeituraMedias(TnDMConexao& con, const TnChaveRecibo& c, TnData fimPeriodo, const TnDecimal& salarioHora)
      : con_(con), c_(c), salarioHora_(salarioHora) {
    ate_ = std::min(fimPeriodo, c.inicioFerias.SomarDias(-1));
    primeiroMes_ = c.inicioPeriodo.InicioDoMes();
    divisorPadrao_ = MesesDoPeriodo(primeiroMes_, ate_);
  }

  std::vector<TnMediaEvento> Ler() {
    excecoes_ = ExcecoesDoSindicato(con_, SindicatoNoInicio(con_, c_));
    std::map<int, const TnExcecaoLida*> excecaoDoEvento;
    for (const auto& [seq, x] : excecoes_)
      for (int ev : x.eventos) excecaoDoEvento.emplace(ev, &x);
    LerCalculos(excecaoDoEvento);

    std::vector<TnMediaEvento> r;
    for (const auto& [codigo, lido] : lidos_)
      if (!excecaoDoEvento.count(codigo)) Padrao(lido, r);
    for (const auto& [seq, x] : excecoes_) {
      const std::optional<TnLinhaExcecaoMedia> linha = LinhaDaExcecao(x.linhas, divisorPadrao_);
      if (x.Agrupada()) {
        Agrupada(x, *linha, r);
        continue;
      }
      if (auto it = lidos_.find(x.eventos.front()); it != lidos_.end()) Individual(x, *linha, it->second, r);
    }
    std::stable_sort(r.begin(), r.end(),
                     [](const TnMediaEvento& a, const TnMediaEvento& b) { return a.codigoEvento < b.codigoEvento; });
    return r;
  }

 private:
  // The variable pay of the monthly calculations of every window the
  // averages may take, per pay item and competence.
  void LerCalculos(const std::map<int, const TnExcecaoLida*>& excecaoDoEvento) {
    std::set<int> formulaHora, formulaValor;
    EventosComFormulaDeMedia(con_, formulaHora, formulaValor);
    TnData de = primeiroMes_, ate = ate_;
    for (const auto& [seq, x] : excecoes_)
      for (const TnLinhaExcecaoMedia& l : x.linhas)
        for (int tipo : {x.tipoHoras, x.tipoValores})
          if (tipo == kTipoMediaUltimosMeses && l.meses > 0) {
            de = std::min(de, c_.inicioFerias.InicioDoMes().SomarMeses(-l.meses));
            ate = std::max(ate, c_.inicioFerias.InicioDoMes().SomarDias(-1));
          }
    auto ds = con_.Abrir(
        "SELECT C.CODIGOEVENTO, P.COMPET, E.REFEREVENTO, E.CODIGOPROCED, E.VALORCALCULO, E.SALHORAEXTRA, "
        "E.SALCOMIS, E.SALADIC, E.SALFIXO, SUM(COALESCE(C.HORAMEDIA, C.REFEREVENTO)) AS MINUTOS, "
        "SUM(COALESCE(C.VALORMEDIA, C.VALOREVENTO)) AS QUANTIA FROM CALCULOEVENTO C JOIN PERIODOCALCULO P ON "
        "P.CODIGOEMPRESA = C.CODIGOEMPRESA AND P.CODIGOPERCALCULO = C.CODIGOPERCALCULO JOIN EVENTO E ON "
        "E.CODIGOEVENTO = C.CODIGOEVENTO WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C AND "
        "P.CODIGOTIPOCALC = 1 AND P.COMPET BETWEEN :I AND :F AND C.CODIGOEVENTO < :T GROUP BY C.CODIGOEVENTO, "
        "P.COMPET, E.REFEREVENTO, E.CODIGOPROCED, E.VALORCALCULO, E.SALHORAEXTRA, E.SALCOMIS, E.SALADIC, E.SALFIXO "
        "ORDER BY C.CODIGOEVENTO, P.COMPET",
        {{"E", c_.empresa}, {"C", c_.contrato}, {"I", de}, {"F", ate}, {"T", payroll::kPrimeiroEventoSistema}});
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int codigo = ds->Fields(0).ComoInteger();
      // Variable pay by the item's marks; the fixed salary never (its
      // SALHORAEXTRA only says it makes the overtime's hour).
      const bool marcado = SinalVariavelDSR(InteiroOuZero(ds->Fields(8)), InteiroOuZero(ds->Fields(5)),
                                            InteiroOuZero(ds->Fields(6)), InteiroOuZero(ds->Fields(7))) > 0;
      if (!marcado && !formulaHora.count(codigo) && !formulaValor.count(codigo) && !excecaoDoEvento.count(codigo))
        continue;
      auto [it, novo] = lidos_.try_emplace(codigo);
      TnEventoLido& l = it->second;
      if (novo) {
        l.codigo = codigo;
        const int proced = InteiroOuZero(ds->Fields(3));
        const TnDecimal percentual = DecimalDoCampo(ds->Fields(4));
        const bool horaExtra = InteiroOuZero(ds->Fields(2)) == kReferenciaHora &&
                               (proced == kProcHoraExtra || proced == kProcAdicionalNoturno);
        l.horas = horaExtra || formulaHora.count(codigo) > 0;
        l.valores = !l.horas || formulaValor.count(codigo) > 0;
        // Overtime at its percentage over the hour, night work at its
        // percentage, any other hour item at its rate (0: 100%).
        if (proced == kProcHoraExtra) l.fator = (percentual + 100).Dividir(100, kEscalaCalculo);
        else if (proced == kProcAdicionalNoturno || !percentual.EhZero()) l.fator = percentual.Dividir(100, kEscalaCalculo);
      }
      const TnData compet = ds->Fields(1).ComoData().InicioDoMes();
      l.minutos[compet] = l.minutos[compet] + DecimalDoCampo(ds->FieldByName("MINUTOS"));
      l.quantias[compet] = l.quantias[compet] + DecimalDoCampo(ds->FieldByName("QUANTIA"));
    }
  }

  bool NaJanelaPadrao(TnData compet) const { return compet >= primeiroMes_ && compet <= ate_; }

  // No exception: the period's hours and values over 12 or its months.
  void Padrao(const TnEventoLido& l, std::vector<TnMediaEvento>& r) const {
    TnMediaEvento m;
    m.codigoEvento = l.codigo;
    m.divisor = divisorPadrao_;
    bool algum = false;
    for (const auto& [compet, minutos] : l.minutos) {
      if (!NaJanelaPadrao(compet)) continue;
      algum = true;
      if (l.horas) m.somaHoras = m.somaHoras + minutos;
      if (l.valores) m.somaValores = m.somaValores + l.quantias.at(compet);
    }
    if (!algum) return;
    m.somaHoras = m.somaHoras.Dividir(60, kEscalaCalculo);
    if (l.horas) m.fator = l.fator;
    r.push_back(m);
  }

  // The average of the months a rule takes of per-month figures.
  TnMediaEvento PelaRegra(const TnRegraMedia& regra, const std::function<TnDecimal(TnData)>& doMes) const {
    const std::vector<TnData> meses = MesesDaRegra(regra, c_.inicioPeriodo, ate_, c_.inicioFerias);
    std::vector<TnDecimal> figuras;
    for (TnData m : meses) figuras.push_back(doMes(m));
    int tomados = 0;
    TnMediaEvento media;
    media.somaValores = SomaDaRegra(regra, std::move(figuras), &tomados);
    media.divisor = DivisorDaRegra(regra, static_cast<int>(meses.size()), tomados);
    return media;
  }

  static TnDecimal DoMes(const std::map<TnData, TnDecimal>& porMes, TnData mes) {
    auto it = porMes.find(mes);
    return it == porMes.end() ? TnDecimal() : it->second;
  }

  // One pay item by its exception: its hours and its values each by the
  // months of their kind.
  void Individual(const TnExcecaoLida& x, const TnLinhaExcecaoMedia& linha, const TnEventoLido& l,
                  std::vector<TnMediaEvento>& r) const {
    if (l.horas) {
      TnMediaEvento m = PelaRegra(RegraDe(x, linha, x.tipoHoras),
                                  [&](TnData mes) { return DoMes(l.minutos, mes).Dividir(60, kEscalaCalculo); });
      m.somaHoras = m.somaValores;
      m.somaValores = TnDecimal();
      m.fator = l.fator;
      m.codigoEvento = l.codigo;
      r.push_back(m);
    }
    if (l.valores) {
      TnMediaEvento m = PelaRegra(RegraDe(x, linha, x.tipoValores), [&](TnData mes) { return DoMes(l.quantias, mes); });
      m.codigoEvento = l.codigo;
      r.push_back(m);
    }
  }

  // The exception's pay items as one figure per month: hours weighted by
  // their items' percentages when all are hour items (valued later at the
  // hourly wage), else money (hours valued at the hourly wage at the start).
  void Agrupada(const TnExcecaoLida& x, const TnLinhaExcecaoMedia& linha, std::vector<TnMediaEvento>& r) const {
    std::vector<const TnEventoLido*> itens;
    for (int ev : x.eventos)
      if (auto it = lidos_.find(ev); it != lidos_.end()) itens.push_back(&it->second);
    if (itens.empty()) return;
    const bool soHoras = std::all_of(itens.begin(), itens.end(), [](const TnEventoLido* l) { return !l->valores; });
    TnMediaEvento m = PelaRegra(RegraDe(x, linha, soHoras ? x.tipoHoras : x.tipoValores), [&](TnData mes) {
      TnDecimal soma;
      for (const TnEventoLido* l : itens) {
        if (l->horas) {
          const TnDecimal horas = (DoMes(l->minutos, mes) * l->fator).Dividir(60, kEscalaCalculo);
          soma = soma + (soHoras ? horas : horas * salarioHora_);
        }
        if (l->valores) soma = soma + DoMes(l->quantias, mes);
      }
      return soma;
    });
    m.codigoEvento = x.eventos.front();
    if (soHoras) {
      m.somaHoras = m.somaValores;
      m.somaValores = TnDecimal();
    }
    r.push_back(m);
  }

  TnDMConexao& con_;
  const TnChaveRecibo& c_;
  TnDecimal salarioHora_;
  TnData ate_, primeiroMes_;
  int divisorPadrao_ = 0;
  std::map<int, TnExcecaoLida> excecoes_;
  std::map<int, TnEventoLido> lidos_;
};

}  // namespace

std::vector<TnData> MesesDaRegra(const TnRegraMedia& regra, TnData inicioPeriodo, TnData ate, TnData inicioFerias) {
  std::vector<TnData> r;
  if (regra.meses <= 0) return r;
  if (regra.tipoMeses == kTipoMediaUltimosMeses) {
    for (int i = regra.meses; i >= 1; --i) r.push_back(inicioFerias.InicioDoMes().SomarMeses(-i));
    return r;
  }
  const TnData primeiro = inicioPeriodo.InicioDoMes();
  for (TnData m = ate.InicioDoMes(); m >= primeiro && static_cast<int>(r.size()) < regra.meses; m = m.SomarMeses(-1))
    r.insert(r.begin(), m);
  return r;
}

TnDecimal SomaDaRegra(const TnRegraMedia& regra, std::vector<TnDecimal> figuras, int* tomados) {
  std::sort(figuras.begin(), figuras.end(), std::greater<>());
  std::vector<TnDecimal> tomadas;
  if (regra.consideracao == kConsidMedia3Maiores3Menores) {
    if (figuras.size() <= 2 * static_cast<std::size_t>(kMaioresEMenores)) {
      tomadas = figuras;
    } else {
      tomadas.assign(figuras.begin(), figuras.begin() + kMaioresEMenores);
      tomadas.insert(tomadas.end(), figuras.end() - kMaioresEMenores, figuras.end());
    }
  } else {
    if (regra.desconsideraMenor && figuras.size() > 1) figuras.pop_back();
    const std::size_t n =
        regra.maiores > 0 ? std::min(figuras.size(), static_cast<std::size_t>(regra.maiores)) : figuras.size();
    tomadas.assign(figuras.begin(), figuras.begin() + static_cast<std::ptrdiff_t>(n));
  }
  TnDecimal soma;
  for (const TnDecimal& f : tomadas) soma = soma + f;
  if (tomados) *tomados = static_cast<int>(tomadas.size());
  return soma;
}

int DivisorDaRegra(const TnRegraMedia& regra, int mesesNaJanela, int tomados) {
  const int divisor = regra.divisor > 0 ? regra.divisor : tomados;
  return std::min(divisor, mesesNaJanela);
}

std::optional<TnLinhaExcecaoMedia> LinhaDaExcecao(const std::vector<TnLinhaExcecaoMedia>& linhas, int mesesPeriodo) {
  const TnLinhaExcecaoMedia* melhor = nullptr;
  for (const TnLinhaExcecaoMedia& l : linhas)
    if (l.meses <= mesesPeriodo && (!melhor || l.meses > melhor->meses)) melhor = &l;
  if (!melhor)
    for (const TnLinhaExcecaoMedia& l : linhas)
      if (!melhor || l.meses < melhor->meses) melhor = &l;
  if (!melhor) return std::nullopt;
  return *melhor;
}

std::vector<TnMediaEvento> MediasDoRecibo(TnDMConexao& conexao, const TnChaveRecibo& chave, TnData fimPeriodo,
                                          const TnDecimal& salarioHora) {
  return TnLeituraMedias(conexao, chave, fimPeriodo, salarioHora).Ler();
}

}  // namespace payroll
