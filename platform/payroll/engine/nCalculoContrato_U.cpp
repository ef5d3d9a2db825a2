#include "nCalculoContrato_U.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <tuple>

#include "platform/payroll/formulas/nCatalogoFormula_U.h"
#include "nDiasSalario_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/legal/nMemoriaCalculo_U.h"
#include "nPrecoLancamento_U.h"
#include "nReciboFerias_U.h"
#include "platform/payroll/legal/nTabelasLegais_U.h"
#include "nSimulaFormula_U.h"
#include "nVariaveisEditor_U.h"

namespace payroll {

using namespace fw;

namespace {

const TnDecimal kCem(100);
const TnDecimal kTrinta(30);
const TnDecimal kSessenta(60);

bool MesmoNome(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Without a calculation order (ORDEMCALCULO all zero), taxes on earnings
// come after the earnings, the alimony (a share of the net) after the INSS,
// and the income tax after the INSS and the alimony it deducts.
int Fase(TnPapelEvento papel) {
  switch (papel) {
    case TnPapelEvento::SalarioFamilia:
    case TnPapelEvento::INSS:
    case TnPapelEvento::FGTS:
    case TnPapelEvento::INSS13:
    case TnPapelEvento::FGTS13:
      return 1;
    case TnPapelEvento::PensaoAlimenticia:
      return 2;
    case TnPapelEvento::IRRF:
    case TnPapelEvento::IRRF13:
      return 3;
    default:
      return 0;
  }
}

std::string Percentual(const TnDecimal& aliquota) { return TextoPercentual(aliquota); }

TnDecimal Limitar(const TnEventoCalculo& e, TnDecimal valor) {
  if (e.valorMin.Sinal() > 0 && valor < e.valorMin) valor = e.valorMin;
  if (e.valorMax.Sinal() > 0 && valor > e.valorMax) valor = e.valorMax;
  return valor;
}

int DiasEntre(TnData inicio, TnData fim) { return fim < inicio ? 0 : fim.Dias() - inicio.Dias() + 1; }

// Runs a step of a pay item's calculation: every failure names the pay item.
template <typename TnPasso>
void NomeandoEvento(const TnEventoCalculo& e, TnPasso&& passo) {
  try {
    passo();
  } catch (const EnCalculoContrato&) {
    throw;
  } catch (const std::exception& erro) {
    throw EnCalculoContrato(e.Nome() + ": " + erro.what());
  }
}

// The weekly rest on variable pay sums the items calculated before it: one
// ordered before a variable item it takes in moves to just after the last
// of them (a user's commission ordered later still enters the rest).
void DSRDepoisDosVariaveis(std::vector<const TnEventoCalculo*>& lista) {
  const auto ultimo = std::find_if(lista.rbegin(), lista.rend(), [](const TnEventoCalculo* e) { return e->sinalDSR != 0; });
  if (ultimo == lista.rend()) return;
  // Within the items up to the last variable one, the rest goes last.
  std::stable_partition(lista.begin(), ultimo.base(),
                        [](const TnEventoCalculo* e) { return e->codigoProced != kProcDSRVariaveis; });
}

}  // namespace

TnPapelEvento PapelDoProcedimento(int codigoProced) {
  switch (codigoProced) {
    case kProcSalario: return TnPapelEvento::Salario;
    case kProcSalarioFamilia: return TnPapelEvento::SalarioFamilia;
    case kProcINSS: return TnPapelEvento::INSS;
    case kProcIRRF: return TnPapelEvento::IRRF;
    case kProcPensaoAlimenticia: return TnPapelEvento::PensaoAlimenticia;
    case kProcFGTS: return TnPapelEvento::FGTS;
    case kProcAdiantamento13: return TnPapelEvento::Adiantamento13;
    case kProcDecimoTerceiro: return TnPapelEvento::Decimo13;
    case kProcMedias13: return TnPapelEvento::Medias13;
    case kProcDescontoAdiantamento13: return TnPapelEvento::DescontoAdiantamento13;
    case kProcINSS13: return TnPapelEvento::INSS13;
    case kProcIRRF13: return TnPapelEvento::IRRF13;
    case kProcFGTS13: return TnPapelEvento::FGTS13;
    case kProcAdiantamentoSalarial: return TnPapelEvento::AdiantamentoSalarial;
    case kProcDescontoAdiantamentoSalarial: return TnPapelEvento::DescontoAdiantamentoSalarial;
    case kProcFerias: return TnPapelEvento::FeriasNoMes;
    case kProcTercoFerias: return TnPapelEvento::TercoFeriasNoMes;
    case kProcFeriasPagasNoMes: return TnPapelEvento::FeriasPagasNoMes;
    case kProcHorasIntermitente: return TnPapelEvento::HorasIntermitente;
    case kProcDSRIntermitente: return TnPapelEvento::DSRIntermitente;
    case kProcFeriasIntermitente: return TnPapelEvento::FeriasIntermitente;
    case kProcTercoFeriasIntermitente: return TnPapelEvento::TercoFeriasIntermitente;
    case kProcDecimo13Intermitente: return TnPapelEvento::Decimo13Intermitente;
    case kProcSaldoSalario: return TnPapelEvento::SaldoSalarioResilicao;
    case kProcFeriasProporcionais: return TnPapelEvento::FeriasProporcionaisResilicao;
    case kProcTercoFeriasProporcionais: return TnPapelEvento::TercoFeriasProporcionaisResilicao;
    default: return TnPapelEvento::Comum;
  }
}

std::string TnEventoCalculo::Nome() const { return "Evento " + std::to_string(codigo) + " - " + descricao; }

std::string TextoValor(const TnDecimal& valor) { return TextoMemoria(valor); }

const TnItemCalculado* TnResultadoContrato::Item(int codigo) const {
  for (const auto& i : itens)
    if (i.codigo == codigo) return &i;
  return nullptr;
}

const TnEventoCalculo* TnCatalogoCalculo::Evento(int codigo) const {
  if (indice_.size() != eventos.size()) {
    indice_.clear();
    for (std::size_t i = 0; i < eventos.size(); ++i) indice_[eventos[i].codigo] = i;
  }
  auto it = indice_.find(codigo);
  return it == indice_.end() ? nullptr : &eventos[it->second];
}

void TnCatalogoCalculo::AdicionarBase(int codigoEventoRef, const TnBaseEvento& base) {
  if (Evento(codigoEventoRef)) eventos[indice_.at(codigoEventoRef)].bases.push_back(base);
}

void TnCatalogoCalculo::RestringirTipo(int codigoEvento, int codigoTipoCalc) {
  if (Evento(codigoEvento)) eventos[indice_.at(codigoEvento)].tiposCalculo.push_back(codigoTipoCalc);
}

const TnScriptProcedimento* TnCatalogoCalculo::Script(int codigoProced) const {
  if (auto e = erros_.find(codigoProced); e != erros_.end()) throw e->second;
  if (auto s = scripts_.find(codigoProced); s != scripts_.end()) return s->second ? &*s->second : nullptr;
  auto texto = procedimentos.find(codigoProced);
  std::optional<TnScriptProcedimento> compilado;
  if (texto != procedimentos.end() && texto->second.find_first_not_of(" \t\r\n") != std::string::npos) {
    try {
      compilado = TnScriptProcedimento::Compilar(codigoProced, texto->second);
    } catch (const EnScript& erro) {
      erros_.emplace(codigoProced, erro);
      throw;
    }
  }
  auto& lugar = scripts_[codigoProced] = std::move(compilado);
  return lugar ? &*lugar : nullptr;
}

TnCalculoContrato::TnCalculoContrato(const TnDadosContrato& dados, const TnCatalogoCalculo& catalogo,
                                     const TnTabelasCalculo& tabelas, bool gerarMemoria, TnSimulaFormula* simulador)
    : dados_(dados), catalogo_(catalogo), tabelas_(tabelas), gerarMemoria_(gerarMemoria), simulador_(simulador) {}

TnResultadoContrato TnCalculoContrato::Calcular() {
  resultado_ = {};
  resultado_.empresa = dados_.empresa;
  resultado_.contrato = dados_.contrato;
  if (!dados_.salario)
    throw EnCalculoContrato("Contrato " + std::to_string(dados_.contrato) +
                            ": salário não cadastrado no histórico de salários (FUNCSALARIO) em " +
                            dados_.fimFolha.ParaTextoBR());
  const TnData inicio = std::max(dados_.inicioFolha, dados_.dataAdm);
  const TnData fim = dados_.dataDem.EhZero() ? dados_.fimFolha : std::min(dados_.fimFolha, dados_.dataDem);
  int dias = inicio == dados_.inicioFolha && fim == dados_.fimFolha ? 30 : std::min(DiasEntre(inicio, fim), 30);
  // The enjoyed days of a vacation taken into the month come off its
  // calendar days: 30 days of vacation in July leave 31/07 to the salary.
  int gozo = 0;
  for (const auto& a : dados_.afastamentos)
    if (a.gozoRecibo) gozo += DiasEntre(a.inicio, a.fim);
  if (gozo > 0) dias = std::min(DiasEntre(inicio, fim) - gozo, 30);
  for (const auto& a : dados_.afastamentos)
    if (!a.contaComoTrabalhado && !a.gozoRecibo) dias -= DiasEntre(a.inicio, a.fim);
  dsrPerdidos_ = DiasDSRPerdidos(dados_);
  dias -= static_cast<int>(dsrPerdidos_.size());
  diasTrabalhados_ = std::max(dias, 0);
  pensaoNaoDeduzida_ = {};
  // The register's alimonies are taken from the month's pay.
  const bool comPensoes = !dados_.pensoes.empty() && Regime() == TnRegimeCalculo::Mensal;
  eventoPensao_ = comPensoes ? EventoPensaoJudicial() : nullptr;
  if (comPensoes && !eventoPensao_)
    throw EnCalculoContrato("Contrato " + std::to_string(dados_.contrato) +
                            ": pensão judicial cadastrada, mas nenhum evento de pensão alimentícia (procedimento " +
                            std::to_string(kProcPensaoAlimenticia) + ") no cadastro de eventos");

  // A teacher's monthly payroll pays the class hours per class type.
  const bool aulasNoMes = dados_.professor && (dados_.tipoCalc == static_cast<int>(TnTipoCalculoFolha::tcMensal) ||
                                               dados_.tipoCalc == static_cast<int>(TnTipoCalculoFolha::tcDissidioColetivo) ||
                                               dados_.tipoCalc == static_cast<int>(TnTipoCalculoFolha::tcComplementar));
  eventoAulas_ = aulasNoMes && !dados_.aulas.empty() ? EventoAulasDaEstrutura(kEstruturaHorasAula) : nullptr;
  eventoFaltasAulas_ =
      aulasNoMes && !dados_.faltasAula.empty() ? EventoAulasDaEstrutura(kEstruturaFaltasAula) : nullptr;

  lancado_.clear();
  lancadoVariavel_.clear();
  for (const auto& l : dados_.lancamentos) {
    if (!l.variavel && !FixosNoRegime(Regime())) continue;  // fixed entries are the month's pay
    auto& f = lancado_[l.codigoEvento];
    f.referencia = f.referencia + l.referencia;
    f.valor = f.valor + l.valor;
    if (l.variavel) lancadoVariavel_[l.codigoEvento] = true;
  }
  for (const TnEventoCalculo* e : EventosQueSeAplicam()) CalcularEvento(*e);
  atual_ = nullptr;
  if (IntegraFerias()) DescontadosFerias();
  AcrescentarTotalizadores();
  return resultado_;
}

// The contract type may exempt the contract from a tax.
bool TnCalculoContrato::Calcula(TnPapelEvento papel) const {
  if (papel == TnPapelEvento::INSS || papel == TnPapelEvento::INSS13) return dados_.calculaINSS;
  if (papel == TnPapelEvento::IRRF || papel == TnPapelEvento::IRRF13) return dados_.calculaIRRF;
  if (papel == TnPapelEvento::FGTS || papel == TnPapelEvento::FGTS13) return dados_.calculaFGTS;
  return true;
}

std::vector<const TnEventoCalculo*> TnCalculoContrato::EventosQueSeAplicam() const {
  for (const auto& [codigo, figuras] : lancado_)
    if (!catalogo_.Evento(codigo))
      throw EnCalculoContrato("Evento " + std::to_string(codigo) + ": lançado para o contrato " +
                              std::to_string(dados_.contrato) + " mas não cadastrado (EVENTO)");
  std::vector<const TnEventoCalculo*> lista;
  bool ordenado = false;
  for (const auto& e : catalogo_.eventos) {
    if (EhEventoTotalizador(e.codigo)) continue;  // the engine's own, after all others
    if (!Calcula(e.Papel())) continue;
    // A teacher's salary of classes (type 3) is paid by the class hours.
    if (e.Papel() == TnPapelEvento::Salario && eventoAulas_ && dados_.tipoSalario == 3 && !lancado_.count(e.codigo))
      continue;
    // An intermittent worker's month pays its receipts, not a salary.
    if (e.Papel() == TnPapelEvento::Salario && dados_.categoriaIntermitente && !lancado_.count(e.codigo)) continue;
    if (!e.tiposCalculo.empty() &&
        std::find(e.tiposCalculo.begin(), e.tiposCalculo.end(), dados_.tipoCalc) == e.tiposCalculo.end())
      continue;  // not considered in this calculation type
    const bool deFerias = e.Papel() == TnPapelEvento::FeriasNoMes || e.Papel() == TnPapelEvento::TercoFeriasNoMes ||
                          e.Papel() == TnPapelEvento::FeriasPagasNoMes;
    // The weekly rest on variable pay is the month's own item: calculated
    // whenever an item it takes in is, with no entry (its script answers
    // nothing without them).
    const bool dsr = e.codigoProced == kProcDSRVariaveis && FixosNoRegime(Regime());
    if (lancado_.count(e.codigo) || PapelAutomaticoNoRegime(e.Papel(), Regime()) || &e == eventoPensao_ ||
        (deFerias && IntegraFerias()) || dsr || &e == eventoAulas_ || &e == eventoFaltasAulas_)
      lista.push_back(&e);
    ordenado = ordenado || e.ordem > 0;
  }
  std::stable_sort(lista.begin(), lista.end(), [ordenado](const TnEventoCalculo* a, const TnEventoCalculo* b) {
    const int fa = ordenado ? 0 : Fase(a->Papel()), fb = ordenado ? 0 : Fase(b->Papel());
    return std::tuple(fa, a->ordem, a->codigo) < std::tuple(fb, b->ordem, b->codigo);
  });
  DSRDepoisDosVariaveis(lista);
  return lista;
}

// A pay item's figures: its entries, then its reference and base formulas,
// its procedure's script (or the engine's own rule when the procedure has
// none and no value formula replaces it), its value formula and the
// "Acrescentar" formulas. Every failure names the pay item.
void TnCalculoContrato::CalcularEvento(const TnEventoCalculo& e) {
  atual_ = &e;
  const std::size_t linhasAntes = resultado_.memoria.size();
  TnFigurasEvento figuras;
  if (auto it = lancado_.find(e.codigo); it != lancado_.end()) figuras = it->second;
  NomeandoEvento(e, [&] {
    figuras = AplicarFormulas(e, figuras, false);
    // A teacher's class items are the engine's own, whatever the procedure.
    // So are a partial termination's: its 13th salary is of the hours given up.
    if (&e == eventoAulas_ || &e == eventoFaltasAulas_ || (dados_.resilicao && e.Papel() == TnPapelEvento::Decimo13)) {
      figuras = RegraPropria(e, figuras);
    } else if (const TnScriptProcedimento* script = catalogo_.Script(e.codigoProced)) {
      TnResultadoProcedimento r = script->Executar(*this, {figuras.valor, figuras.referencia, figuras.base});
      figuras = {r.referencia.value_or(figuras.referencia), r.base.value_or(figuras.base), r.valor.value_or(figuras.valor)};
    } else if (!catalogo_.formulas.Tem(e.codigo, kFormulaValor)) {
      figuras = RegraPropria(e, figuras);
    }
    if (auto ferias = FigurasFeriasNoMes(e)) figuras = *ferias;
    if (e.Papel() == TnPapelEvento::INSS) figuras = DescontarINSSFerias(e, figuras);
    figuras = DescontarRecibosIntermitentes(e, figuras);
    figuras = AplicarFormulas(e, figuras, true);
    if (&e == eventoPensao_) figuras = AcrescentarPensoesJudiciais(e, figuras);
  });
  figuras.valor = Limitar(e, ArredondarCentavos(figuras.valor));
  figuras.referencia = ArredondarCentavos(figuras.referencia);
  RegistrarImposto(e, figuras);
  const bool vazio = figuras.valor.EhZero() && figuras.referencia.EhZero() && figuras.base.EhZero();
  // An item its rule told nothing of (a script, an entry) tells its figures.
  if (gerarMemoria_ && !vazio && resultado_.memoria.size() == linhasAntes)
    Memoria(e.codigo, figuras.valor,
            e.Nome() + ": referência " + figuras.referencia.ParaTextoBR(2, true) + "; base " +
                ArredondarCentavos(figuras.base).ParaTextoBR(2, true) + "; valor " + TextoValor(figuras.valor));
  MemoriaDoPapel(e);
  if (vazio) return;
  indice_[e.codigo] = resultado_.itens.size();
  resultado_.itens.push_back({e.codigo, e.descricao, figuras.referencia, figuras.base, figuras.valor, e.tipoEvento,
                              e.gravar, {}, {}});
  NomeandoEvento(e, [&] { FigurasParaMedia(e); });
}

// Formulas 61 and 71 run once the item is in the result, so that they may
// read its own figures (EventoValor of the item itself).
void TnCalculoContrato::FigurasParaMedia(const TnEventoCalculo& e) {
  const auto hora = AvaliarFormula(e, kFormulaHoraMedia);
  const auto valor = AvaliarFormula(e, kFormulaValorMedia);
  TnItemCalculado& item = resultado_.itens[indice_.at(e.codigo)];
  if (hora) item.horaMedia = ArredondarCentavos(*hora);
  if (valor) item.valorMedia = ArredondarCentavos(*valor);
}

TnFigurasEvento TnCalculoContrato::AplicarFormulas(const TnEventoCalculo& e, TnFigurasEvento f, bool depois) {
  if (!depois) {
    const bool variavel = lancadoVariavel_.count(e.codigo) > 0;
    const bool fixo = lancado_.count(e.codigo) > 0 && !variavel;
    if (auto r = AvaliarFormula(e, kFormulaReferencia)) f.referencia = *r;
    if (fixo)
      if (auto r = AvaliarFormula(e, kFormulaReferenciaFixo)) f.referencia = *r;
    if (variavel)
      if (auto r = AvaliarFormula(e, kFormulaReferenciaVariavel)) f.referencia = *r;
    if (auto r = AvaliarFormula(e, kFormulaBase)) f.base = *r;
    if (auto r = AvaliarFormula(e, kFormulaValorHora)) f.base = *r;
    return f;
  }
  if (auto r = AvaliarFormula(e, kFormulaValor)) f.valor = *r;
  for (int tipo = kFormulaAcrescentarBaseReferencia; tipo <= kFormulaAcrescentarValor; ++tipo) {
    auto r = AvaliarFormula(e, tipo);
    if (!r) continue;
    const TnAlvosAcrescimo alvos = AlvosAcrescimo(tipo);
    if (alvos.valor) f.valor = f.valor + *r;
    if (alvos.referencia) f.referencia = f.referencia + *r;
    if (alvos.base) f.base = f.base + *r;
  }
  return f;
}

std::optional<TnDecimal> TnCalculoContrato::AvaliarFormula(const TnEventoCalculo& e, int tipo) {
  formulaAtual_ = tipo;
  auto r = catalogo_.formulas.Avaliar(e.codigo, tipo, *this);
  formulaAtual_ = 0;
  if (r) {
    if (simulador_ && simulador_->EhFormulaSimulada(e.codigo, tipo)) simulador_->RegistrarResultado(*r);
    Memoria(e.codigo, *r, "Fórmula " + TextoTipoFormula(tipo) + " do " + e.Nome() + " = " + r->ParaTextoBR(-1, true));
  }
  return r;
}

void TnCalculoContrato::RegistrarImposto(const TnEventoCalculo& e, const TnFigurasEvento& f) {
  auto& imp = resultado_.impostos;
  switch (e.Papel()) {
    case TnPapelEvento::INSS: imp.baseINSS = f.base; imp.valorINSS = f.valor; break;
    case TnPapelEvento::IRRF:
      imp.baseIRRF = f.base;
      imp.valorIRRF = f.valor;
      imp.deducaoDependenteIRRF = DeducaoDependenteIRRF(SomaIncidencia(&TnEventoCalculo::incideIRRF), imp.valorINSS);
      break;
    case TnPapelEvento::FGTS: imp.baseFGTS = f.base; imp.valorFGTS = f.valor; break;
    case TnPapelEvento::INSS13: imp.baseINSS13 = f.base; imp.valorINSS13 = f.valor; break;
    case TnPapelEvento::IRRF13:
      imp.baseIRRF13 = f.base;
      imp.valorIRRF13 = f.valor;
      imp.deducaoDependenteIRRF = DeducaoDependenteIRRF(SomaIncidencia(&TnEventoCalculo::incideIRRF13), imp.valorINSS13);
      break;
    case TnPapelEvento::FGTS13: imp.baseFGTS13 = f.base; imp.valorFGTS13 = f.valor; break;
    case TnPapelEvento::SalarioFamilia: imp.salarioFamilia = f.valor; break;
    default: break;
  }
}

TnFigurasEvento TnCalculoContrato::RegraPropria(const TnEventoCalculo& e, const TnFigurasEvento& inicial) {
  if (&e == eventoAulas_)
    return FigurasAulas(PagamentoAulas(dados_.aulas, std::max(dados_.inicioFolha, dados_.dataAdm),
                                       dados_.dataDem.EhZero() ? dados_.fimFolha : std::min(dados_.fimFolha, dados_.dataDem),
                                       e.codigo));
  if (&e == eventoFaltasAulas_) return FigurasAulas(FaltasAulas(dados_.faltasAula, dados_.aulas, dados_.fimFolha, e.codigo));
  if (auto f = RegraDoTipo(e)) return *f;
  switch (e.Papel()) {
    case TnPapelEvento::Salario: return CalcularSalario(e);
    case TnPapelEvento::INSS: return CalcularINSS(e);
    case TnPapelEvento::IRRF: return CalcularIRRF(e);
    case TnPapelEvento::FGTS: return CalcularFGTS(e);
    case TnPapelEvento::SalarioFamilia: return CalcularSalarioFamilia(e);
    default:
      break;
  }
  return FigurasComuns(e, inicial);
}

// An entered pay item without procedure or formula: a value entered is the
// value; otherwise the reference prices it by its kind, at the pay item's
// rate (VALORCALCULO, a percentage; 0 means 100%). A base its formula gave
// (31, or the hourly value of 16) prices it in place of the salary's.
TnFigurasEvento TnCalculoContrato::FigurasComuns(const TnEventoCalculo& e, const TnFigurasEvento& inicial) const {
  TnFigurasEvento f = inicial;
  if (!f.valor.EhZero()) return f;
  const bool semBase =
      !catalogo_.formulas.Tem(e.codigo, kFormulaBase) && !catalogo_.formulas.Tem(e.codigo, kFormulaValorHora);
  const TnPrecoLancamento preco = PrecificarLancamento(e.tipoReferencia, e.valorCalculo, f.referencia, *dados_.salario,
                                                       SalarioHora(), semBase ? std::nullopt : std::optional(f.base));
  f.valor = preco.valor;
  if (semBase || e.tipoReferencia == refHora || e.tipoReferencia == refDia || e.tipoReferencia == refPercentual)
    f.base = preco.base;
  return f;
}

TnDecimal TnCalculoContrato::SalarioHora() const {
  const TnDecimal salario = dados_.salario.value_or(TnDecimal());
  if (dados_.tipoSalario == 5) return salario;
  if (dados_.tipoSalario == 4)
    return dados_.cargaHorariaDiaria > 0
               ? (salario * kSessenta).Dividir(TnDecimal(dados_.cargaHorariaDiaria), kEscalaCalculo)
               : salario.Dividir(TnDecimal(8), kEscalaCalculo);
  return (salario * kSessenta).Dividir(TnDecimal(dados_.cargaHorariaMensal), kEscalaCalculo);
}

// The company's pay item of the structure that pays contracts per class
// type (EVENTO.CALCULOPROF 2), the lowest code when several; none without.
const TnEventoCalculo* TnCalculoContrato::EventoAulasDaEstrutura(const char* estrutura) const {
  for (const TnEventoCalculo& e : catalogo_.eventos)
    if (e.calculoProf == kCalculoProfUtilizaContratos && e.codigoEstrut == estrutura) return &e;
  return nullptr;
}

TnFigurasEvento TnCalculoContrato::FigurasAulas(std::vector<TnItemTipoAula> partes) {
  TnFigurasEvento f;
  for (const TnItemTipoAula& p : partes) {
    f.referencia = f.referencia + p.referencia;
    f.valor = f.valor + p.valor;
    Memoria(p.codigoEvento, p.valor,
            atual_->Nome() + ", tipo de aula " + std::to_string(p.tipoAula) + ": " + p.referencia.ParaTextoBR(2, true) +
                " h x " + p.base.ParaTextoBR(2, true) + " = " + TextoValor(p.valor));
  }
  // One class type: the item's base is its class value.
  if (partes.size() == 1) f.base = partes.front().base;
  for (TnItemTipoAula& p : partes) resultado_.itensTipoAula.push_back(std::move(p));
  return f;
}

// Each salary of the period for its days (nDiasSalario_U).
TnFigurasEvento TnCalculoContrato::CalcularSalario(const TnEventoCalculo& e) {
  const TnSalarioDosDias salario = SalarioDosDias(dados_, diasTrabalhados_, dsrPerdidos_);
  std::string texto;
  for (const TnParteSalario& p : salario.partes)
    texto += (texto.empty() ? "" : " + ") + TextoValor(p.salario.valor) + " / 30 x " + std::to_string(p.dias) + " dias";
  Memoria(e.codigo, salario.valor, "Salário: " + texto + " = " + TextoValor(ArredondarCentavos(salario.valor)));
  return {TnDecimal(diasTrabalhados_), *dados_.salario, salario.valor};
}

// The first pay item of alimony in the catalogue takes the alimonies of the
// register; the others only what is entered for them.
const TnEventoCalculo* TnCalculoContrato::EventoPensaoJudicial() const {
  for (const auto& e : catalogo_.eventos)
    if (e.Papel() == TnPapelEvento::PensaoAlimenticia) return &e;
  return nullptr;
}

// The judicial alimonies of the register join what the first alimony item
// has of its own (an entry, its script or formulas), each solved with the
// income tax it lowers (nPensaoJudicial_U). The net of a base is the
// remuneration (types 1 and 2) less the INSS and the IRRF.
TnFigurasEvento TnCalculoContrato::AcrescentarPensoesJudiciais(const TnEventoCalculo& e, TnFigurasEvento f) {
  const bool proprio = !f.valor.EhZero();  // the item's own figures stay beside the register's
  if (dados_.calculaIRRF && !tabelas_.irrf) throw EnCalculoContrato(e.Nome() + ": " + tabelas_.erroIRRF);
  TnEntradaPensao entrada;
  entrada.tabela = dados_.calculaIRRF ? &*tabelas_.irrf : nullptr;
  entrada.reducoes = tabelas_.reducoesIRRF;
  entrada.irrf.rendimentos = SomaIncidencia(&TnEventoCalculo::incideIRRF);
  entrada.irrf.inss = resultado_.impostos.valorINSS;
  entrada.irrf.pensaoAlimenticia = SomaPensao() + f.valor;
  entrada.irrf.dependentes = dados_.dependentesIRRF;
  entrada.liquidoAntesDoIRRF = SomaTipos({tpProvento, tpVantagem}) - resultado_.impostos.valorINSS;
  entrada.valorEvento = [this, &e](int codigo) {
    if (codigo == kEventoTotalProventos) return SomaTipos({tpProvento, tpVantagem});
    if (codigo == kEventoTotalOutrosProventos) return SomaTipos({tpOutrosProventos});
    if (EhEventoTotalizador(codigo))
      throw EnCalculoContrato(e.Nome() + ": o evento " + std::to_string(codigo) +
                              " não pode compor a base da pensão judicial");
    return EventoValor(codigo);
  };
  try {
    resultado_.pensoes = CalcularPensoesJudiciais(dados_.pensoes, entrada);
  } catch (const EnPensaoJudicial& erro) {
    throw EnCalculoContrato(e.Nome() + ": " + erro.what());
  }
  TnDecimal base;
  for (std::size_t i = 0; i < resultado_.pensoes.size(); ++i) {
    const TnPensaoCalculada& p = resultado_.pensoes[i];
    const TnPensaoJudicial& cadastro = dados_.pensoes[i];
    f.valor = f.valor + p.valor;
    base = base + p.base;
    if (!p.deduzIRRF) pensaoNaoDeduzida_ = pensaoNaoDeduzida_ + p.valor;
    Memoria(e.codigo, p.valor,
            "Pensão judicial do beneficiário " + std::to_string(p.beneficiario) +
                (cadastro.percentual ? ": " + Percentual(cadastro.percentualOuValor) + " x " + TextoValor(p.base) +
                                           (p.irrf.EhZero() ? "" : " (líquido após IRRF de " + TextoValor(p.irrf) + ")")
                                     : ": valor fixo") +
                " = " + TextoValor(p.valor));
  }
  f.base = proprio ? f.base + base : base;
  if (!proprio && dados_.pensoes.size() == 1 && dados_.pensoes[0].percentual)
    f.referencia = dados_.pensoes[0].percentualOuValor;
  return f;
}

// ---- A vacation receipt inside the month ----

int TnFeriasNoMes::Dias() const {
  int dias = DiasEntre(inicioGozo, fimGozo);
  for (TnData d : desconsiderar)
    if (inicioGozo <= d && d <= fimGozo) --dias;
  return dias;
}

bool TnCalculoContrato::IntegraFerias() const { return Regime() == TnRegimeCalculo::Mensal && !dados_.ferias.empty(); }

// The receipt's INSS of the competence: what the user typed, else the
// month's table on the share (the receipt taxed each month's share on its own
// with that month's table, Decree 3.048/1999 art. 214 §14).
TnDecimal TnCalculoContrato::INSSFeriasNoMes(const TnFeriasNoMes& f) const {
  if (f.inss) return *f.inss;
  if (!dados_.calculaINSS) return {};
  TnDecimal base;
  for (const auto& [codigo, valor] : f.itens) base = base + valor;
  if (!tabelas_.inss) throw EnCalculoContrato("Férias no mês: " + tabelas_.erroINSS);
  return CalcularINSSSegurado(*tabelas_.inss, base, dados_.seguradoINSS);
}

// 40 takes the vacation days, averages and paid leave of the competence,
// 41 their one third, 42 deducts both as paid by the receipt; each priced by
// the receipts whatever its procedure says.
std::optional<TnFigurasEvento> TnCalculoContrato::FigurasFeriasNoMes(const TnEventoCalculo& e) {
  const TnPapelEvento papel = e.Papel();
  if (!IntegraFerias() || (papel != TnPapelEvento::FeriasNoMes && papel != TnPapelEvento::TercoFeriasNoMes &&
                           papel != TnPapelEvento::FeriasPagasNoMes))
    return std::nullopt;
  TnFigurasEvento f;
  int dias = 0;
  for (const TnFeriasNoMes& ferias : dados_.ferias) {
    TnDecimal parte;
    for (const auto& [codigo, valor] : ferias.itens) {
      const bool terco = codigo == kEventoFeriasUmTerco;
      if (papel == TnPapelEvento::FeriasPagasNoMes || terco == (papel == TnPapelEvento::TercoFeriasNoMes))
        parte = parte + valor;
    }
    const int gozados = ferias.Dias();
    dias += gozados;
    f.valor = f.valor + parte;
    if (!parte.EhZero())
      Memoria(e.codigo, parte,
              e.Nome() + ": recibo de férias de " + ferias.inicioFerias.ParaTextoBR() + ", " + std::to_string(gozados) +
                  " dia(s) gozado(s) em " + TextoCompetencia(dados_.compet) +
                  (ferias.digitado ? " (informado em Integração Férias / Cálculo)" : "") + " = " + TextoValor(parte));
  }
  f.base = f.valor;
  if (papel == TnPapelEvento::FeriasNoMes) f.referencia = TnDecimal(dias);
  return f;
}

// The month's INSS on its whole base, vacation share included, less what
// the receipts withheld on their share; never below zero.
TnFigurasEvento TnCalculoContrato::DescontarINSSFerias(const TnEventoCalculo& e, TnFigurasEvento f) {
  if (!IntegraFerias()) return f;
  TnDecimal retido;
  for (const TnFeriasNoMes& ferias : dados_.ferias) retido = retido + INSSFeriasNoMes(ferias);
  if (retido.EhZero()) return f;
  const TnDecimal total = ArredondarCentavos(f.valor);
  f.valor = std::max(total - retido, TnDecimal());
  Memoria(e.codigo, f.valor,
          "INSS: " + TextoValor(total) + " sobre " + TextoValor(ArredondarCentavos(f.base)) +
              " - INSS já descontado no recibo de férias " + TextoValor(retido) + " = " + TextoValor(f.valor));
  return f;
}

// What the month deducted of each receipt, for FERIASEVDCTO: its items'
// shares and its INSS of the competence; a receipt the user typed for keeps
// the typed rows.
void TnCalculoContrato::DescontadosFerias() {
  for (const TnFeriasNoMes& ferias : dados_.ferias) {
    if (ferias.digitado) continue;
    const TnDecimal dias(ferias.Dias());
    for (const auto& [codigo, valor] : ferias.itens)
      resultado_.feriasDescontadas.push_back(
          {ferias.inicioPeriodo, ferias.inicioFerias, ferias.seq, codigo, dias, valor, valor});
    const TnDecimal inss = INSSFeriasNoMes(ferias);
    if (!inss.EhZero())
      resultado_.feriasDescontadas.push_back(
          {ferias.inicioPeriodo, ferias.inicioFerias, ferias.seq, kEventoFeriasINSS, {}, inss, inss});
  }
}

TnFigurasEvento TnCalculoContrato::CalcularINSS(const TnEventoCalculo& e) {
  return FigurasINSS(e, SomaIncidencia(&TnEventoCalculo::incideINSS), "INSS");
}

TnFigurasEvento TnCalculoContrato::FigurasINSS(const TnEventoCalculo& e, const TnDecimal& soma, const char* rotulo) {
  if (!tabelas_.inss) throw EnCalculoContrato(e.Nome() + ": " + tabelas_.erroINSS);
  const TnDecimal base = std::max(soma, TnDecimal());
  const TnDecimal valor = CalcularINSSSegurado(*tabelas_.inss, base, dados_.seguradoINSS);
  if (gerarMemoria_)
    for (std::string& linha : MemoriaINSS(*tabelas_.inss, base, rotulo, dados_.seguradoINSS))
      Memoria(e.codigo, valor, std::move(linha));
  // The reference shows the effective rate.
  TnDecimal taxa = base.EhZero() ? TnDecimal() : (valor * kCem).Dividir(base, 2);
  return {taxa, base, valor};
}

TnFigurasEvento TnCalculoContrato::CalcularIRRF(const TnEventoCalculo& e) {
  return FigurasIRRF(e, SomaIncidencia(&TnEventoCalculo::incideIRRF), resultado_.impostos.valorINSS, "IRRF");
}

TnFigurasEvento TnCalculoContrato::FigurasIRRF(const TnEventoCalculo& e, const TnDecimal& rendimentos,
                                               const TnDecimal& inss, const char* rotulo) {
  if (!tabelas_.irrf) throw EnCalculoContrato(e.Nome() + ": " + tabelas_.erroIRRF);
  const TnEntradaIRRF entrada = EntradaIRRF(rendimentos, inss);
  const TnResultadoIRRF r = payroll::CalcularIRRF(*TabelaIRRFDoItem(), tabelas_.reducoesIRRF, entrada);
  if (gerarMemoria_)
    for (std::string& linha : MemoriaIRRF(*TabelaIRRFDoItem(), tabelas_.reducoesIRRF, entrada, rotulo))
      Memoria(e.codigo, r.imposto, std::move(linha));
  return {TnDecimal(dados_.dependentesIRRF), r.base, r.imposto};
}

TnEntradaIRRF TnCalculoContrato::EntradaIRRF(const TnDecimal& rendimentos, const TnDecimal& inss) const {
  TnEntradaIRRF entrada;
  entrada.rendimentos = rendimentos;
  entrada.inss = inss;
  entrada.pensaoAlimenticia = SomaPensao();
  entrada.dependentes = dados_.dependentesIRRF;
  return entrada;
}

TnDecimal TnCalculoContrato::DeducaoDependenteIRRF(const TnDecimal& rendimentos, const TnDecimal& inss) const {
  const TnTabelaIRRF* tabela = TabelaIRRFDoItem();
  if (!tabela || dados_.dependentesIRRF <= 0) return {};
  const TnResultadoIRRF r = payroll::CalcularIRRF(*tabela, tabelas_.reducoesIRRF, EntradaIRRF(rendimentos, inss));
  return r.simplificado ? TnDecimal() : tabela->deducaoDependente;
}

TnFigurasEvento TnCalculoContrato::CalcularFGTS(const TnEventoCalculo& e) {
  return FigurasFGTS(e, SomaIncidencia(&TnEventoCalculo::incideFGTS), "FGTS");
}

TnFigurasEvento TnCalculoContrato::FigurasFGTS(const TnEventoCalculo& e, const TnDecimal& soma, const char* rotulo) {
  if (!dados_.calculaFGTS) return {};
  const TnDecimal base = std::max(soma, TnDecimal());
  const TnDecimal valor = payroll::CalcularFGTS(base, dados_.percFGTS);
  if (gerarMemoria_)
    Memoria(e.codigo, valor,
            std::string(rotulo) + ": " + TextoValor(base) + " x " + Percentual(dados_.percFGTS) + " = " + TextoValor(valor));
  return {dados_.percFGTS, base, valor};
}

TnFigurasEvento TnCalculoContrato::CalcularSalarioFamilia(const TnEventoCalculo& e) {
  if (dados_.filhosSalarioFamilia <= 0 || tabelas_.salarioFamilia.empty()) return {};
  const TnDecimal remuneracao = SomaIncidencia(&TnEventoCalculo::baseSalFamilia);
  // Proportional to the calendar days of the contract in the month.
  TnData inicio = std::max(dados_.inicioFolha, dados_.dataAdm);
  TnData fim = dados_.dataDem.EhZero() ? dados_.fimFolha : std::min(dados_.fimFolha, dados_.dataDem);
  const int dias = fim < inicio ? 0 : fim.Dias() - inicio.Dias() + 1;
  const TnDecimal valor = payroll::CalcularSalarioFamilia(tabelas_.salarioFamilia, remuneracao,
                                                            dados_.filhosSalarioFamilia, dias, DiasMes());
  Memoria(e.codigo, valor, "Salário família: " + std::to_string(dados_.filhosSalarioFamilia) + " filho(s), remuneração " +
                        TextoValor(remuneracao) + ", " + std::to_string(dias) + "/" + std::to_string(DiasMes()) +
                        " dias = " + TextoValor(valor));
  return {TnDecimal(dados_.filhosSalarioFamilia), remuneracao, valor};
}

TnDecimal SomaIncidencia(const std::vector<TnItemCalculado>& itens, const TnCatalogoCalculo& catalogo,
                         int TnEventoCalculo::*incidencia) {
  TnDecimal soma;
  for (const auto& item : itens) {
    const TnEventoCalculo* e = catalogo.Evento(item.codigo);
    if (!e) continue;  // a totaliser the catalogue lacks
    const int sinal = e->*incidencia;
    if (sinal == 0 || e->Papel() == TnPapelEvento::PensaoAlimenticia) continue;
    soma = sinal > 0 ? soma + item.valor : soma - item.valor;
  }
  return soma;
}

// Sum of the values calculated so far, each with its incidence's sign.
TnDecimal TnCalculoContrato::SomaIncidencia(int TnEventoCalculo::*incidencia) const {
  TnDecimal soma = payroll::SomaIncidencia(resultado_.itens, catalogo_, incidencia);
  // A partial termination deposits the FGTS of its 13th salary apart (the
  // 13th's base), as a termination does: not again in the month's.
  if (dados_.resilicao && incidencia == &TnEventoCalculo::incideFGTS) {
    std::vector<TnItemCalculado> decimo13;
    for (const TnItemCalculado& i : resultado_.itens)
      if (const TnEventoCalculo* e = catalogo_.Evento(i.codigo); e && e->Papel() == TnPapelEvento::Decimo13)
        decimo13.push_back(i);
    soma = soma - payroll::SomaIncidencia(decimo13, catalogo_, incidencia);
  }
  // The month's INSS, IRRF and FGTS bases take in its intermittent receipts'.
  if (IntegraRecibosIntermitentes() && (incidencia == &TnEventoCalculo::incideINSS ||
                                        incidencia == &TnEventoCalculo::incideIRRF ||
                                        incidencia == &TnEventoCalculo::incideFGTS))
    for (const TnReciboIntermitenteNoMes& r : dados_.recibosIntermitentesNoMes) {
      std::vector<TnItemCalculado> itens;
      for (const auto& [codigo, valor] : r.itens) {
        const TnEventoCalculo* e = catalogo_.Evento(codigo);
        itens.push_back({codigo, {}, {}, {}, valor, e ? e->tipoEvento : tpOutros, true, {}, {}});
      }
      soma = soma + payroll::SomaIncidencia(itens, catalogo_, incidencia);
    }
  return soma;
}

bool TnCalculoContrato::IntegraRecibosIntermitentes() const {
  return Regime() == TnRegimeCalculo::Mensal && !dados_.recibosIntermitentesNoMes.empty();
}

// The month's INSS, IRRF and FGTS are those of the whole month, its
// intermittent receipts' pay included, less what the receipts withheld or
// deposited of each.
TnFigurasEvento TnCalculoContrato::DescontarRecibosIntermitentes(const TnEventoCalculo& e, TnFigurasEvento f) {
  const TnPapelEvento papel = e.Papel();
  if (!IntegraRecibosIntermitentes() ||
      (papel != TnPapelEvento::INSS && papel != TnPapelEvento::IRRF && papel != TnPapelEvento::FGTS))
    return f;
  TnDecimal retido;
  for (const TnReciboIntermitenteNoMes& r : dados_.recibosIntermitentesNoMes)
    for (const auto& [codigo, valor] : r.itens)
      if (const TnEventoCalculo* item = catalogo_.Evento(codigo); item && item->Papel() == papel) retido = retido + valor;
  if (retido.EhZero()) return f;
  const TnDecimal total = ArredondarCentavos(f.valor);
  f.valor = std::max(total - retido, TnDecimal());
  Memoria(e.codigo, f.valor,
          e.Nome() + ": " + TextoValor(total) + " sobre " + TextoValor(ArredondarCentavos(f.base)) +
              " - já retido nos recibos intermitentes " + TextoValor(retido) + " = " + TextoValor(f.valor));
  return f;
}

// The alimony calculated so far that the income tax deducts.
TnDecimal TnCalculoContrato::SomaPensao() const {
  TnDecimal soma;
  for (const auto& item : resultado_.itens) {
    const TnEventoCalculo* e = catalogo_.Evento(item.codigo);
    if (e && e->Papel() == TnPapelEvento::PensaoAlimenticia) soma = soma + item.valor;
  }
  return soma - pensaoNaoDeduzida_;
}

// The pay items below 5000 calculated so far of the types given.
TnDecimal TnCalculoContrato::SomaTipos(std::initializer_list<int> tipos) const {
  TnDecimal soma;
  for (const auto& item : resultado_.itens)
    if (!EhEventoSistema(item.codigo) && std::find(tipos.begin(), tipos.end(), item.tipoEvento) != tipos.end())
      soma = soma + item.valor;
  return soma;
}

// 5021 earnings (types 1, 2), 5022 other earnings (5), 5023 deductions
// (3, 6); the net is 5021 + 5022 - 5023 and its base counts the IRRF
// dependants. Informative items (4 "Outros", 7, and codes from 5000) count
// in none.
void TnCalculoContrato::AcrescentarTotalizadores() {
  const TnDecimal proventos = SomaTipos({tpProvento, tpVantagem}), outros = SomaTipos({tpOutrosProventos}),
                  descontos = SomaTipos({tpDesconto, tpOutrosDescontos});
  const TnDecimal liquido = proventos + outros - descontos;
  resultado_.impostos.remuneracao = proventos;
  auto acrescentar = [this](int codigo, const char* padrao, TnDecimal base, TnDecimal valor) {
    const TnEventoCalculo* e = catalogo_.Evento(codigo);
    indice_[codigo] = resultado_.itens.size();
    resultado_.itens.push_back({codigo, e ? e->descricao : std::string(padrao), {}, base, valor, tpOutros, true, {}, {}});
  };
  // An intermittent receipt tells the salary it was priced on.
  if (dados_.reciboIntermitente) acrescentar(kEventoSalarioBase, "Salário Base", dados_.salario.value_or(TnDecimal()), Salario());
  acrescentar(kEventoTotalProventos, "Total de Proventos", {}, proventos);
  acrescentar(kEventoTotalOutrosProventos, "Total de Outros Proventos", {}, outros);
  acrescentar(kEventoTotalDescontos, "Total de Descontos", {}, descontos);
  acrescentar(kEventoLiquido, "Líquido", TnDecimal(dados_.dependentesIRRF), liquido);
  Memoria(kEventoLiquido, liquido, "Líquido: " + TextoValor(proventos) + " + " + TextoValor(outros) + " - " +
                                       TextoValor(descontos) + " = " + TextoValor(liquido));
}

void TnCalculoContrato::Memoria(int codigoEvento, const TnDecimal& valor, std::string texto) {
  if (!gerarMemoria_) return;
  resultado_.memoria.push_back({codigoEvento, valor, std::move(texto)});
}

const TnItemCalculado* TnCalculoContrato::Calculado(int codigoEvento) const {
  auto it = indice_.find(codigoEvento);
  return it == indice_.end() ? nullptr : &resultado_.itens[it->second];
}

TnDecimal TnCalculoContrato::EventoValor(int c) {
  const auto* i = Calculado(c);
  return i ? i->valor : TnDecimal();
}
TnDecimal TnCalculoContrato::EventoBase(int c) {
  const auto* i = Calculado(c);
  return i ? i->base : TnDecimal();
}
TnDecimal TnCalculoContrato::EventoReferencia(int c) {
  const auto* i = Calculado(c);
  return i ? i->referencia : TnDecimal();
}
TnDecimal TnCalculoContrato::EventoTipo(int c, int tipo) {
  const auto* i = Calculado(c);
  return i && i->tipoEvento == tipo ? i->valor : TnDecimal();
}

TnDecimal TnCalculoContrato::DiasAfastamentoNoAno(int codigoSituacao) {
  return TnDecimal(payroll::DiasAfastamentoNoAno(dados_, codigoSituacao));
}
TnDecimal TnCalculoContrato::HorasDiurnasSituacao(int codigoSituacao) {
  int dias = 0;
  for (const auto& a : dados_.afastamentos)
    if (a.codigoSit == codigoSituacao) dias += DiasEntre(a.inicio, a.fim);
  return TnDecimal(dias) * TnDecimal(CargaDiariaMinutos(dados_));
}
TnDecimal TnCalculoContrato::HorasNoturnasSituacao(int) { return TnDecimal(); }

// A field registered in EVENTOFORMULACAMPO without a value the contract can
// give (no such column, not a number) stops the pay item that reads it.
std::optional<TnDecimal> TnCalculoContrato::CampoPersonalizado(std::string_view nome) {
  const auto it = dados_.camposPersonalizados.find(nome);
  if (it == dados_.camposPersonalizados.end()) return std::nullopt;
  if (const auto* erro = std::get_if<std::string>(&it->second))
    throw EnCalculoContrato((atual_ ? atual_->Nome() + ": " : "") + *erro);
  return std::get<TnDecimal>(it->second);
}

TnDecimal TnCalculoContrato::Salario() const {
  const TnDecimal salario = dados_.salario.value_or(TnDecimal());
  if (dados_.tipoSalario == 5) return (salario * TnDecimal(dados_.cargaHorariaMensal)).Dividir(kSessenta, kEscalaCalculo);
  if (dados_.tipoSalario == 4) return salario * kTrinta;
  return salario;
}

std::optional<TnDecimal> TnCalculoContrato::Variavel(std::string_view nome) {
  if (auto v = VariavelDoTipoCalculo(nome)) return v;
  // Rest days are the Sundays and the holidays of the contract's table.
  enum class TnDia { Normal, DSR, Feriado };
  const auto contar = [this](TnDia tipo) {
    const TnData inicio = std::max(dados_.inicioFolha, dados_.dataAdm);
    const TnData fim = dados_.dataDem.EhZero() ? dados_.fimFolha : std::min(dados_.fimFolha, dados_.dataDem);
    int n = 0;
    for (TnData d = inicio; d <= fim; d = d.SomarDias(1)) {
      const bool domingo = d.DiaDaSemana() == 1;
      const bool feriado =
          !domingo && std::find(dados_.feriados.begin(), dados_.feriados.end(), d) != dados_.feriados.end();
      if ((tipo == TnDia::Normal && !domingo && !feriado) || (tipo == TnDia::DSR && (domingo || feriado)) ||
          (tipo == TnDia::Feriado && feriado))
        ++n;
    }
    return TnDecimal(n);
  };
  using TnLeitura = std::pair<std::string_view, std::function<TnDecimal()>>;
  const TnLeitura leituras[] = {
      {"Salario", [&] { return Salario(); }},
      {"DiasTrabalhados", [&] { return TnDecimal(diasTrabalhados_); }},
      {"CargaHoraMensal", [&] { return TnDecimal(dados_.cargaHorariaMensal); }},
      {"CargaHoraMensalReal", [&] { return TnDecimal(dados_.cargaHorariaMensal); }},
      {"CargaHoraDia", [&] { return TnDecimal(dados_.cargaHorariaDiaria); }},
      {"DiasMes", [&] { return TnDecimal(DiasMes()); }},
      {"DiasMesAnterior", [&] { return TnDecimal(dados_.compet.SomarMeses(-1).FimDoMes().Dia()); }},
      {"DiasNormais", [&] { return contar(TnDia::Normal); }},
      {"DiasDSR", [&] { return contar(TnDia::DSR); }},
      {"DiasDSRFeriados", [&] { return contar(TnDia::Feriado); }},
      {"BaseDSR", [&] { return SomaIncidencia(&TnEventoCalculo::sinalDSR); }},
      {"ValorCalculo", [&] { return atual_ ? atual_->valorCalculo : TnDecimal(); }},
      {"BaseINSS", [&] { return SomaIncidencia(&TnEventoCalculo::incideINSS); }},
      {"BaseIRRF", [&] { return SomaIncidencia(&TnEventoCalculo::incideIRRF); }},
      {"BaseFGTS", [&] { return SomaIncidencia(&TnEventoCalculo::incideFGTS); }},
      {"BaseSalarioFamilia", [&] { return SomaIncidencia(&TnEventoCalculo::baseSalFamilia); }},
      {"DependentesIRRF", [&] { return TnDecimal(dados_.dependentesIRRF); }},
      {"FilhosSalarioFamilia", [&] { return TnDecimal(dados_.filhosSalarioFamilia); }},
      {"PensaoAlimenticia", [&] { return SomaPensao(); }},
      {"AliquotaFGTS", [&] { return dados_.calculaFGTS ? dados_.percFGTS : TnDecimal(); }},
      {"TotalProventos", [&] { return SomaTipos({tpProvento, tpVantagem}); }},
      {"TotalOutrosProventos", [&] { return SomaTipos({tpOutrosProventos}); }},
      {"TotalDescontos", [&] { return SomaTipos({tpDesconto, tpOutrosDescontos}); }},
      {"DiasDSRPerder", [&] { return TnDecimal(static_cast<int>(dsrPerdidos_.size())); }},
      {"SalarioDoPeriodo", [&] { return SalarioDosDias(dados_, diasTrabalhados_, dsrPerdidos_).valor; }},
      {"Avos13", [&] { return TnDecimal(Avos13()); }},
  };
  for (const auto& [n, ler] : leituras)
    if (MesmoNome(n, nome)) return ler();
  if (std::optional<TnDecimal> v = VariavelEditor(dados_, nome)) return v;
  // The editor's other variables need what the engine does not count yet
  // (night hours, the rest days lost to absences, the days off and
  // compensated by the schedule, the notice's twelfths): they count 0, and
  // the contract's result says so once.
  const TnItemFormula* item = EncontrarItemFormula(nome);
  if (!item || item->tipo != TnTipoItemFormula::Variavel) return std::nullopt;
  const std::string nota = "Variável v" + item->nome + " não calculada pelo motor: considerada 0";
  if (std::find(resultado_.avisos.begin(), resultado_.avisos.end(), nota) == resultado_.avisos.end())
    resultado_.avisos.push_back(nota);
  return TnDecimal();
}

// Twelfths of the 13th salary up to the competence: each month of the year
// with at least 15 days of contract.
int TnCalculoContrato::Avos13() const {
  int avos = 0;
  for (int mes = 1; mes <= dados_.compet.Mes(); ++mes) {
    const TnData inicioMes = TnData::DeAnoMesDia(dados_.compet.Ano(), mes, 1);
    const TnData inicio = std::max(inicioMes, dados_.dataAdm);
    const TnData fim = dados_.dataDem.EhZero() ? inicioMes.FimDoMes() : std::min(inicioMes.FimDoMes(), dados_.dataDem);
    if (DiasEntre(inicio, fim) >= 15) ++avos;
  }
  return avos;
}

// The 13th salary's IRRF is not withheld up to its own minimum.
const TnTabelaIRRF* TnCalculoContrato::TabelaIRRFDoItem() const {
  if (!tabelas_.irrf) return nullptr;
  if (!atual_ || atual_->Papel() != TnPapelEvento::IRRF13) return &*tabelas_.irrf;
  if (!irrf13_) {
    irrf13_ = *tabelas_.irrf;
    irrf13_->retencaoMinima = tabelas_.irrf->retencaoMinima13;
  }
  return &*irrf13_;
}

TnTabelasImposto TnCalculoContrato::TabelasImposto() const {
  TnTabelasImposto t;
  t.inss = tabelas_.inss ? &*tabelas_.inss : nullptr;
  t.segurado = dados_.seguradoINSS;
  t.irrf = TabelaIRRFDoItem();
  t.reducoesIRRF = tabelas_.reducoesIRRF;
  t.salarioFamilia = tabelas_.salarioFamilia;
  return t;
}

// The signed sum of the pay items in the current pay item's bases of that
// type; nullopt when it has none of the type. In an hourly base the salary
// counts its monthly figure: the hourly wage of a month entered in the middle
// is still the month's salary over the month's hours.
std::optional<TnDecimal> TnCalculoContrato::SomaBases(int tipo) const {
  if (!atual_) return std::nullopt;
  std::optional<TnDecimal> soma;
  for (const TnBaseEvento& b : atual_->bases) {
    if (b.tipo != tipo) continue;
    const TnEventoCalculo* usado = catalogo_.Evento(b.codigoEvento);
    const TnItemCalculado* item = Calculado(b.codigoEvento);
    TnDecimal valor = item ? item->valor : TnDecimal();
    if (tipo == kFormulaValorHora && usado && usado->Papel() == TnPapelEvento::Salario) valor = Salario();
    soma = b.sinal < 0 ? soma.value_or(TnDecimal()) - valor : soma.value_or(TnDecimal()) + valor;
  }
  return soma;
}

TnDecimal TnCalculoContrato::BaseCalculoValor() const { return SomaBases(kFormulaValor).value_or(Salario()); }

TnDecimal TnCalculoContrato::BaseCalculoValorHora() const {
  const std::optional<TnDecimal> soma = SomaBases(kFormulaValorHora);
  if (!soma || dados_.cargaHorariaMensal <= 0) return SalarioHora();
  return (*soma * kSessenta).Dividir(TnDecimal(dados_.cargaHorariaMensal), kEscalaCalculo);
}

std::string TnCalculoContrato::EstruturaEvento(std::span<const TnValorCalculo> argumentos) const {
  if (argumentos.size() > 1)
    throw EnCalculoContrato((atual_ ? atual_->Nome() + ": " : "") +
                            "EstruturaEvento: informe no máximo o código do evento");
  const TnEventoCalculo* e =
      argumentos.empty() ? atual_ : catalogo_.Evento(static_cast<int>(ComoDecimal(argumentos[0]).ParaInt64()));
  return e ? e->codigoEstrut : std::string();
}

std::optional<TnValorCalculo> TnCalculoContrato::Funcao(std::string_view nome, std::span<const TnValorCalculo> argumentos) {
  if (MesmoNome(nome, "BsCalcVlr")) return TnValorCalculo(BaseCalculoValor());
  if (MesmoNome(nome, "BsCalcVlrHora")) return TnValorCalculo(BaseCalculoValorHora());
  if (MesmoNome(nome, "EstruturaEvento")) return TnValorCalculo(EstruturaEvento(argumentos));
  // A tax whose table is missing tells which table and competence.
  const bool inss = nome.size() >= 4 && MesmoNome(nome.substr(0, 4), "INSS");
  const bool irrf = nome.size() >= 4 && MesmoNome(nome.substr(0, 4), "IRRF");
  if (inss && !tabelas_.inss) throw EnCalculoContrato((atual_ ? atual_->Nome() + ": " : "") + tabelas_.erroINSS);
  if (irrf && !tabelas_.irrf) throw EnCalculoContrato((atual_ ? atual_->Nome() + ": " : "") + tabelas_.erroIRRF);
  auto r = FuncaoImposto(nome, argumentos, TabelasImposto());
  if (r && gerarMemoria_) MemoriaFuncaoImposto(nome, argumentos);
  return r;
}

// ---- The calculation types' variables and rules ----

namespace {

// "03, 04, 12/2026"
std::string TextoMeses(const std::vector<int>& meses, int ano) {
  std::string t;
  for (int m : meses) t += (t.empty() ? "" : ", ") + std::string(m < 10 ? "0" : "") + std::to_string(m);
  return t.empty() ? "nenhum" : t + "/" + std::to_string(ano);
}

}  // namespace

std::optional<TnDecimal> TnCalculoContrato::VariavelDoTipoCalculo(std::string_view nome) {
  const TnDadosTipoCalculo& t = dados_.doTipo;
  if (MesmoNome(nome, "Avos13")) return t.avos13 >= 0 ? std::optional<TnDecimal>(TnDecimal(t.avos13)) : std::nullopt;
  if (MesmoNome(nome, "Media13")) return t.media13;
  if (MesmoNome(nome, "Adiantamento13Pago")) return t.adiantamento13Pago;
  if (MesmoNome(nome, "BaseFGTS13Paga")) return t.baseFGTS13Paga;
  if (MesmoNome(nome, "PercentualAdiantamento")) return t.percentualAdiantamento;
  if (MesmoNome(nome, "AdiantamentoPago")) return t.adiantamentoPago;
  if (MesmoNome(nome, "BaseINSS13")) return SomaIncidencia(&TnEventoCalculo::incideINSS13);
  if (MesmoNome(nome, "BaseIRRF13")) return SomaIncidencia(&TnEventoCalculo::incideIRRF13);
  if (MesmoNome(nome, "BaseFGTS13")) return SomaIncidencia(&TnEventoCalculo::incideFGTS13);
  return std::nullopt;
}

// The engine's rules of the 13th salary and of the salary advance, for a
// pay item whose procedure has no script (the delivered scripts do the same).
std::optional<TnFigurasEvento> TnCalculoContrato::RegraDoTipo(const TnEventoCalculo& e) {
  if (auto f = RegraIntermitente(e)) return f;
  if (auto f = RegraResilicao(e)) return f;
  const TnDadosTipoCalculo& t = dados_.doTipo;
  const TnDecimal salario = Salario();
  const TnDecimal avos(t.avos13 >= 0 ? t.avos13 : Avos13());
  const auto avosDe = [&](const TnDecimal& valor, int partes) {
    return (valor * avos).Dividir(TnDecimal(partes), kEscalaCalculo);
  };
  // The memory's texts are made only when it is asked for.
  const auto linha = [&](const TnDecimal& valor, auto&& texto) {
    if (gerarMemoria_) Memoria(e.codigo, valor, texto());
  };
  const std::string fracao = gerarMemoria_ ? " x " + avos.ParaTextoBR(0, false) + "/" : std::string();
  switch (e.Papel()) {
    case TnPapelEvento::Adiantamento13: {
      const TnDecimal base = salario + t.media13;
      const TnDecimal valor = avosDe(base, 24);
      linha(valor, [&] {
        return "13º Salário adiantamento: (salário " + TextoValor(salario) + " + média " + TextoValor(t.media13) + ")" +
               fracao + "24 = " + TextoValor(ArredondarCentavos(valor));
      });
      return TnFigurasEvento{avos, base, valor};
    }
    case TnPapelEvento::Decimo13: {
      const TnDecimal valor = avosDe(salario, 12);
      linha(valor, [&] { return "13º Salário: " + TextoValor(salario) + fracao + "12 = " + TextoValor(ArredondarCentavos(valor)); });
      return TnFigurasEvento{avos, salario, valor};
    }
    case TnPapelEvento::Medias13: {
      if (t.media13.Sinal() == 0) return TnFigurasEvento{};
      const TnDecimal valor = avosDe(t.media13, 12);
      linha(valor, [&] {
        return "13º Salário médias: " + TextoValor(t.media13) + fracao + "12 = " + TextoValor(ArredondarCentavos(valor));
      });
      return TnFigurasEvento{avos, t.media13, valor};
    }
    case TnPapelEvento::DescontoAdiantamento13:
      linha(t.adiantamento13Pago,
            [&] { return "Desconto do 13º Salário adiantamento pago no ano: " + TextoValor(t.adiantamento13Pago); });
      return TnFigurasEvento{{}, t.adiantamento13Pago, t.adiantamento13Pago};
    case TnPapelEvento::INSS13: return FigurasINSS(e, SomaIncidencia(&TnEventoCalculo::incideINSS13), "INSS 13º");
    case TnPapelEvento::IRRF13:
      return FigurasIRRF(e, SomaIncidencia(&TnEventoCalculo::incideIRRF13), resultado_.impostos.valorINSS13,
                         "IRRF 13º");
    case TnPapelEvento::FGTS13:
      return FigurasFGTS(e, SomaIncidencia(&TnEventoCalculo::incideFGTS13) - t.baseFGTS13Paga, "FGTS 13º");
    case TnPapelEvento::AdiantamentoSalarial: {
      if (t.percentualAdiantamento.Sinal() == 0) return TnFigurasEvento{};
      const TnDecimal valor = (salario * t.percentualAdiantamento * TnDecimal(diasTrabalhados_))
                                  .Dividir(kCem * kTrinta, kEscalaCalculo);
      linha(valor, [&] {
        return "Adiantamento salarial: " + TextoValor(salario) + " x " + Percentual(t.percentualAdiantamento) + " x " +
               std::to_string(diasTrabalhados_) + "/30 dias = " + TextoValor(ArredondarCentavos(valor));
      });
      return TnFigurasEvento{t.percentualAdiantamento, salario, valor};
    }
    case TnPapelEvento::DescontoAdiantamentoSalarial:
      linha(t.adiantamentoPago,
            [&] { return "Desconto do adiantamento salarial da competência: " + TextoValor(t.adiantamentoPago); });
      return TnFigurasEvento{{}, t.adiantamentoPago, t.adiantamentoPago};
    default: return std::nullopt;
  }
}

// The pay of the receipt's items marked as remuneration (REMUNERACAO) and
// calculated so far, its vacation, one third and 13th salary aside.
TnDecimal TnCalculoContrato::RemuneracaoIntermitente() const {
  TnDecimal soma;
  for (const TnItemCalculado& i : resultado_.itens) {
    const TnEventoCalculo* e = catalogo_.Evento(i.codigo);
    if (!e || e->remuneracao != 1 || EhEventoSistema(i.codigo)) continue;
    const TnPapelEvento p = e->Papel();
    if (p == TnPapelEvento::FeriasIntermitente || p == TnPapelEvento::TercoFeriasIntermitente ||
        p == TnPapelEvento::Decimo13Intermitente)
      continue;
    if (i.tipoEvento == tpProvento || i.tipoEvento == tpVantagem || i.tipoEvento == tpOutrosProventos)
      soma = soma + i.valor;
    else if (i.tipoEvento == tpDesconto || i.tipoEvento == tpOutrosDescontos)
      soma = soma - i.valor;
  }
  return soma;
}

// The receipt of an intermittent worker (CLT art. 452-A § 6):
//  - hours: the worked days' minutes, or the days of calculation at the
//    daily workload; an hourly salary prices the hours, a daily or monthly
//    one the days (the monthly over 30);
//  - weekly rest (Lei 605/1949 art. 7): the hours' pay over the working
//    days of the receipt's span (Monday to Saturday, holidays out) times
//    its Sundays and holidays;
//  - proportional vacation and 13th salary: a twelfth of the receipt's
//    remuneration each; the vacation's one third.
std::optional<TnFigurasEvento> TnCalculoContrato::RegraIntermitente(const TnEventoCalculo& e) {
  if (!dados_.reciboIntermitente) return std::nullopt;
  const TnReciboIntermitenteCalculo& r = *dados_.reciboIntermitente;
  const auto linha = [&](const TnDecimal& valor, auto&& texto) {
    if (gerarMemoria_) Memoria(e.codigo, valor, texto());
  };
  switch (e.Papel()) {
    case TnPapelEvento::HorasIntermitente: {
      const bool porHoras = r.diasComHoras > 0;
      const std::int64_t minutos = porHoras ? r.minutosTrabalhados : r.diasCalculo * CargaDiariaMinutos(dados_);
      const int dias = porHoras ? r.diasComHoras : r.diasCalculo;
      const TnDecimal salario = dados_.salario.value_or(TnDecimal());
      TnDecimal base, valor;
      if (dados_.tipoSalario == 5) {
        base = salario;
        valor = (salario * TnDecimal(minutos)).Dividir(kSessenta, kEscalaCalculo);
      } else if (dados_.tipoSalario == 4) {
        base = salario;
        valor = salario * TnDecimal(dias);
      } else {
        base = salario;
        valor = (salario * TnDecimal(dias)).Dividir(kTrinta, kEscalaCalculo);
      }
      linha(valor, [&] {
        return "Horas trabalhadas: " + TnDecimal(minutos).Dividir(kSessenta, 2).ParaTextoBR(2, true) + " h (" +
               std::to_string(dias) + " dia(s)) x salário " + TextoValor(salario) + " = " +
               TextoValor(ArredondarCentavos(valor));
      });
      return TnFigurasEvento{TnDecimal(minutos), base, valor};
    }
    case TnPapelEvento::DSRIntermitente: {
      int uteis = 0, descansos = 0;
      for (TnData d = std::max(dados_.inicioFolha, dados_.dataAdm); d <= dados_.fimFolha; d = d.SomarDias(1)) {
        const bool descanso = d.DiaDaSemana() == 1 ||
                              std::find(dados_.feriados.begin(), dados_.feriados.end(), d) != dados_.feriados.end();
        ++(descanso ? descansos : uteis);
      }
      TnDecimal horas;
      for (const TnItemCalculado& i : resultado_.itens)
        if (const TnEventoCalculo* h = catalogo_.Evento(i.codigo); h && h->Papel() == TnPapelEvento::HorasIntermitente)
          horas = horas + i.valor;
      if (uteis == 0 || descansos == 0 || horas.Sinal() == 0) return TnFigurasEvento{};
      const TnDecimal valor = (horas * TnDecimal(descansos)).Dividir(TnDecimal(uteis), kEscalaCalculo);
      linha(valor, [&] {
        return "DSR: " + TextoValor(horas) + " / " + std::to_string(uteis) + " dias úteis x " +
               std::to_string(descansos) + " domingo(s) e feriado(s) = " + TextoValor(ArredondarCentavos(valor));
      });
      return TnFigurasEvento{TnDecimal(descansos), horas, valor};
    }
    case TnPapelEvento::FeriasIntermitente:
    case TnPapelEvento::Decimo13Intermitente: {
      const TnDecimal remuneracao = RemuneracaoIntermitente();
      const TnDecimal valor = remuneracao.Dividir(TnDecimal(12), kEscalaCalculo);
      linha(valor, [&] {
        return std::string(e.Papel() == TnPapelEvento::FeriasIntermitente ? "Férias proporcionais: "
                                                                          : "13º Salário proporcional: ") +
               TextoValor(remuneracao) + " / 12 = " + TextoValor(ArredondarCentavos(valor));
      });
      return TnFigurasEvento{TnDecimal(1), remuneracao, valor};
    }
    case TnPapelEvento::TercoFeriasIntermitente: {
      TnDecimal ferias;
      for (const TnItemCalculado& i : resultado_.itens)
        if (const TnEventoCalculo* f = catalogo_.Evento(i.codigo); f && f->Papel() == TnPapelEvento::FeriasIntermitente)
          ferias = ferias + i.valor;
      const TnDecimal valor = ferias.Dividir(TnDecimal(3), kEscalaCalculo);
      linha(valor, [&] { return "1/3 de férias: " + TextoValor(ferias) + " / 3 = " + TextoValor(ArredondarCentavos(valor)); });
      return TnFigurasEvento{{}, ferias, valor};
    }
    default: return std::nullopt;
  }
}

// The receipt of a teacher's partial termination, on the monthly class pay
// of the hours given up (TnResilicaoCalculo::mensal, CLT art. 320 § 1):
//  - balance: the days worked of the last month, mensal x days / 30;
//  - proportional vacation: mensal x twelfths / 12, and its one third
//    (Constitution art. 7 XVII) on the rounded vacation; a contract type
//    counted by day turns its days into twelfths as the vacation rules do
//    (AvosFeriasDaContagem);
//  - 13th salary: mensal x the year's twelfths / 12 (Lei 4.090/1962 art. 1
//    §§ 1 and 2).
std::optional<TnFigurasEvento> TnCalculoContrato::RegraResilicao(const TnEventoCalculo& e) {
  if (!dados_.resilicao) return std::nullopt;
  const TnResilicaoCalculo& r = *dados_.resilicao;
  const auto linha = [&](const TnDecimal& valor, auto&& texto) {
    if (gerarMemoria_) Memoria(e.codigo, valor, texto());
  };
  const auto proporcional = [&](int partes, int de, const char* rotulo) {
    const TnDecimal valor = (r.mensal * TnDecimal(partes)).Dividir(TnDecimal(de), kEscalaCalculo);
    linha(valor, [&] {
      return std::string(rotulo) + TextoValor(r.mensal) + " x " + std::to_string(partes) + " / " + std::to_string(de) +
             " = " + TextoValor(ArredondarCentavos(valor));
    });
    return TnFigurasEvento{TnDecimal(partes), r.mensal, valor};
  };
  switch (e.Papel()) {
    case TnPapelEvento::SaldoSalarioResilicao: return proporcional(r.diasTrabalhados, 30, "Saldo de salário das aulas: ");
    case TnPapelEvento::FeriasProporcionaisResilicao: {
      if (!r.avosFeriasPorDia) return proporcional(r.avosFerias, 12, "Férias proporcionais das aulas: ");
      const TnDecimal avos = AvosFeriasDaContagem(r.avosFerias, true);
      const TnDecimal valor = (r.mensal * avos).Dividir(TnDecimal(12), kEscalaCalculo);
      linha(valor, [&] {
        return "Férias proporcionais das aulas: " + TextoValor(r.mensal) + " x " + std::to_string(r.avosFerias) +
               " dias (" + avos.Arredondar(4).ParaTextoBR() + " avos) / 12 = " + TextoValor(ArredondarCentavos(valor));
      });
      return TnFigurasEvento{TnDecimal(r.avosFerias), r.mensal, valor};
    }
    case TnPapelEvento::Decimo13: return proporcional(r.avos13, 12, "13º Salário proporcional das aulas: ");
    case TnPapelEvento::TercoFeriasProporcionaisResilicao: {
      TnDecimal ferias;
      for (const TnItemCalculado& i : resultado_.itens)
        if (const TnEventoCalculo* f = catalogo_.Evento(i.codigo);
            f && f->Papel() == TnPapelEvento::FeriasProporcionaisResilicao)
          ferias = ferias + i.valor;
      const TnDecimal valor = ferias.Dividir(TnDecimal(3), kEscalaCalculo);
      linha(valor, [&] { return "1/3 de férias: " + TextoValor(ferias) + " / 3 = " + TextoValor(ArredondarCentavos(valor)); });
      return TnFigurasEvento{{}, ferias, valor};
    }
    default: return std::nullopt;
  }
}

// What a 13th salary's or an advance's item stands on, whoever priced it.
void TnCalculoContrato::MemoriaDoPapel(const TnEventoCalculo& e) {
  if (!gerarMemoria_) return;
  const TnDadosTipoCalculo& t = dados_.doTipo;
  switch (e.Papel()) {
    case TnPapelEvento::Adiantamento13:
    case TnPapelEvento::Decimo13:
      if (t.avos13 >= 0)
        Memoria(e.codigo, TnDecimal(t.avos13),
                "Avos do 13º Salário: " + std::to_string(t.avos13) + "/12 (meses com 15 dias ou mais de trabalho: " +
                    TextoMeses(t.mesesAvos13, dados_.compet.Ano()) + ")");
      break;
    case TnPapelEvento::Medias13:
      Memoria(e.codigo, t.media13,
              "Média das variáveis do 13º Salário: " + TextoValor(t.somaVariaveis13) + " / " +
                  std::to_string(t.mesesMedia13) + " mês(es) = " + TextoValor(t.media13));
      break;
    case TnPapelEvento::AdiantamentoSalarial:
      if (!t.motivoSemAdiantamento.empty()) Memoria(e.codigo, TnDecimal(), "Adiantamento salarial: " + t.motivoSemAdiantamento);
      break;
    default:
      break;
  }
}

// The tax functions a procedure's script calls tell their steps as the
// engine's own rules do.
void TnCalculoContrato::MemoriaFuncaoImposto(std::string_view nome, std::span<const TnValorCalculo> argumentos) {
  const int codigo = atual_ ? atual_->codigo : 0;
  const TnPapelEvento papel = atual_ ? atual_->Papel() : TnPapelEvento::Comum;
  const bool do13 = papel == TnPapelEvento::INSS13 || papel == TnPapelEvento::IRRF13 || papel == TnPapelEvento::FGTS13;
  const auto numero = [&](std::size_t i) { return i < argumentos.size() ? ComoDecimal(argumentos[i]) : TnDecimal(); };
  std::vector<std::string> linhas;
  if (MesmoNome(nome, "INSSEmpregado") && tabelas_.inss) {
    linhas = MemoriaINSS(*tabelas_.inss, numero(0), do13 ? "INSS 13º" : "INSS", dados_.seguradoINSS);
  } else if (MesmoNome(nome, "IRRF") && tabelas_.irrf) {
    TnEntradaIRRF entrada;
    entrada.rendimentos = numero(0);
    entrada.inss = numero(1);
    entrada.dependentes = static_cast<int>(numero(2).ParaInt64());
    entrada.pensaoAlimenticia = numero(3);
    entrada.outrasDeducoes = numero(4);
    linhas = MemoriaIRRF(*TabelaIRRFDoItem(), tabelas_.reducoesIRRF, entrada, do13 ? "IRRF 13º" : "IRRF");
  } else if (MesmoNome(nome, "FGTS")) {
    linhas.push_back(std::string(do13 ? "FGTS 13º" : "FGTS") + ": " + TextoValor(numero(0)) + " x " +
                     Percentual(numero(1)) + " = " + TextoValor(payroll::CalcularFGTS(numero(0), numero(1))));
  } else if (MesmoNome(nome, "SalarioFamilia")) {
    linhas.push_back("Salário família: " + numero(1).ParaTextoBR(0, false) + " filho(s), remuneração " +
                     TextoValor(numero(0)) + (argumentos.size() == 4 ? ", " + numero(2).ParaTextoBR(0, false) + "/" +
                                                                            numero(3).ParaTextoBR(0, false) + " dias"
                                                                      : std::string()));
  }
  for (std::string& l : linhas) Memoria(codigo, TnDecimal(), std::move(l));
}

void TnCalculoContrato::Avisar(const std::string& aviso) {
  std::string nota = atual_ ? atual_->Nome() + ": " : std::string();
  if (atual_ && formulaAtual_) nota += PrefixoFormula(atual_->codigo, formulaAtual_);
  nota += aviso;
  if (std::find(resultado_.avisos.begin(), resultado_.avisos.end(), nota) == resultado_.avisos.end())
    resultado_.avisos.push_back(std::move(nota));
}

}  // namespace payroll
