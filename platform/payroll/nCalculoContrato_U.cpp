#include "nCalculoContrato_U.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <tuple>

#include "nCatalogoFormula_U.h"
#include "nEventosPadrao_U.h"
#include "nSimulaFormula_U.h"
#include "nVariaveisEditor_U.h"

namespace fw::folha {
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
// come after the earnings, and the income tax after the INSS it deducts.
int Fase(TnPapelEvento papel) {
  switch (papel) {
    case TnPapelEvento::SalarioFamilia:
    case TnPapelEvento::INSS:
    case TnPapelEvento::FGTS:
      return 1;
    case TnPapelEvento::IRRF:
      return 2;
    default:
      return 0;
  }
}

// The pay items the engine adds without an entry.
bool Automatico(TnPapelEvento papel) { return papel != TnPapelEvento::Comum && papel != TnPapelEvento::PensaoAlimenticia; }

std::string Percentual(const TnDecimal& aliquota) {
  std::string t = aliquota.ParaTextoBR(2, true);
  while (t.size() > 1 && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == ',') t.pop_back();
  return t + "%";
}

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

}  // namespace

TnPapelEvento PapelDoProcedimento(int codigoProced) {
  switch (codigoProced) {
    case kProcSalario: return TnPapelEvento::Salario;
    case kProcSalarioFamilia: return TnPapelEvento::SalarioFamilia;
    case kProcINSS: return TnPapelEvento::INSS;
    case kProcIRRF: return TnPapelEvento::IRRF;
    case kProcPensaoAlimenticia: return TnPapelEvento::PensaoAlimenticia;
    case kProcFGTS: return TnPapelEvento::FGTS;
    default: return TnPapelEvento::Comum;
  }
}

std::string TnEventoCalculo::Nome() const { return "Evento " + std::to_string(codigo) + " - " + descricao; }

std::string TextoValor(const TnDecimal& valor) { return valor.ParaTextoBR(2, true); }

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
  for (const auto& a : dados_.afastamentos)
    if (!a.contaComoTrabalhado) dias -= DiasEntre(a.inicio, a.fim);
  diasTrabalhados_ = std::max(dias, 0);

  lancado_.clear();
  lancadoVariavel_.clear();
  for (const auto& l : dados_.lancamentos) {
    auto& f = lancado_[l.codigoEvento];
    f.referencia = f.referencia + l.referencia;
    f.valor = f.valor + l.valor;
    if (l.variavel) lancadoVariavel_[l.codigoEvento] = true;
  }
  for (const TnEventoCalculo* e : EventosQueSeAplicam()) CalcularEvento(*e);
  atual_ = nullptr;
  AcrescentarTotalizadores();
  return resultado_;
}

// The contract type may exempt the contract from a tax.
bool TnCalculoContrato::Calcula(TnPapelEvento papel) const {
  if (papel == TnPapelEvento::INSS) return dados_.calculaINSS;
  if (papel == TnPapelEvento::IRRF) return dados_.calculaIRRF;
  if (papel == TnPapelEvento::FGTS) return dados_.calculaFGTS;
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
    if (lancado_.count(e.codigo) || Automatico(e.Papel())) lista.push_back(&e);
    ordenado = ordenado || e.ordem > 0;
  }
  std::stable_sort(lista.begin(), lista.end(), [ordenado](const TnEventoCalculo* a, const TnEventoCalculo* b) {
    const int fa = ordenado ? 0 : Fase(a->Papel()), fb = ordenado ? 0 : Fase(b->Papel());
    return std::tuple(fa, a->ordem, a->codigo) < std::tuple(fb, b->ordem, b->codigo);
  });
  return lista;
}

// A pay item's figures: its entries, then its reference and base formulas,
// its procedure's script (or the engine's own rule when the procedure has
// none and no value formula replaces it), its value formula and the
// "Acrescentar" formulas. Every failure names the pay item.
void TnCalculoContrato::CalcularEvento(const TnEventoCalculo& e) {
  atual_ = &e;
  TnFigurasEvento figuras;
  if (auto it = lancado_.find(e.codigo); it != lancado_.end()) figuras = it->second;
  NomeandoEvento(e, [&] {
    figuras = AplicarFormulas(e, figuras, false);
    if (const TnScriptProcedimento* script = catalogo_.Script(e.codigoProced)) {
      TnResultadoProcedimento r = script->Executar(*this, {figuras.valor, figuras.referencia, figuras.base});
      figuras = {r.referencia.value_or(figuras.referencia), r.base.value_or(figuras.base), r.valor.value_or(figuras.valor)};
    } else if (!catalogo_.formulas.Tem(e.codigo, kFormulaValor)) {
      figuras = RegraPropria(e, figuras);
    }
    figuras = AplicarFormulas(e, figuras, true);
  });
  figuras.valor = Limitar(e, ArredondarCentavos(figuras.valor));
  figuras.referencia = ArredondarCentavos(figuras.referencia);
  RegistrarImposto(e, figuras);
  if (figuras.valor.EhZero() && figuras.referencia.EhZero() && figuras.base.EhZero()) return;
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
  auto r = catalogo_.formulas.Avaliar(e.codigo, tipo, *this);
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
    case TnPapelEvento::IRRF: imp.baseIRRF = f.base; imp.valorIRRF = f.valor; break;
    case TnPapelEvento::FGTS: imp.baseFGTS = f.base; imp.valorFGTS = f.valor; break;
    default: break;
  }
}

TnFigurasEvento TnCalculoContrato::RegraPropria(const TnEventoCalculo& e, const TnFigurasEvento& inicial) {
  switch (e.Papel()) {
    case TnPapelEvento::Salario: return CalcularSalario(e);
    case TnPapelEvento::INSS: return CalcularINSS(e);
    case TnPapelEvento::IRRF: return CalcularIRRF(e);
    case TnPapelEvento::FGTS: return CalcularFGTS(e);
    case TnPapelEvento::SalarioFamilia: return CalcularSalarioFamilia(e);
    case TnPapelEvento::Comum:
    case TnPapelEvento::PensaoAlimenticia:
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
  const TnDecimal taxa = e.valorCalculo.EhZero() ? kCem : e.valorCalculo;
  const TnDecimal salario = *dados_.salario;
  const bool semBase =
      !catalogo_.formulas.Tem(e.codigo, kFormulaBase) && !catalogo_.formulas.Tem(e.codigo, kFormulaValorHora);
  switch (e.tipoReferencia) {
    case refHora:  // minutes x hourly wage
      if (semBase) f.base = SalarioHora();
      f.valor = (f.base * f.referencia * taxa).Dividir(kSessenta * kCem, kEscalaCalculo);
      break;
    case refDia:
      if (semBase) f.base = salario.Dividir(kTrinta, kEscalaCalculo);
      f.valor = (f.base * f.referencia * taxa).Dividir(kCem, kEscalaCalculo);
      break;
    case refPercentual:
      if (semBase) f.base = salario;
      f.valor = (f.base * f.referencia).Dividir(kCem, kEscalaCalculo);
      break;
    default:  // a value or a unit: the reference times the pay item's amount
      f.valor = e.valorCalculo.EhZero() ? TnDecimal() : f.referencia * e.valorCalculo;
      break;
  }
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

TnFigurasEvento TnCalculoContrato::CalcularSalario(const TnEventoCalculo& e) {
  const TnDecimal salario = *dados_.salario;
  const TnDecimal dias(diasTrabalhados_);
  TnFigurasEvento f{dias, salario, {}};
  switch (dados_.tipoSalario) {
    case 4: f.valor = salario * dias; break;  // daily
    case 5:                                   // hourly: the month's hours, proportional to the days
      f.valor = (salario * TnDecimal(dados_.cargaHorariaMensal) * dias).Dividir(kSessenta * kTrinta, kEscalaCalculo);
      break;
    default:
      f.valor = diasTrabalhados_ == 30 ? salario : (salario * dias).Dividir(kTrinta, kEscalaCalculo);
      break;
  }
  Memoria(e.codigo, f.valor, "Salário: " + TextoValor(salario) + " / 30 x " + std::to_string(diasTrabalhados_) + " dias = " +
                          TextoValor(ArredondarCentavos(f.valor)));
  return f;
}

TnFigurasEvento TnCalculoContrato::CalcularINSS(const TnEventoCalculo& e) {
  if (!tabelas_.inss) throw EnCalculoContrato(e.Nome() + ": " + tabelas_.erroINSS);
  const TnDecimal base = std::max(SomaIncidencia(&TnEventoCalculo::incideINSS), TnDecimal());
  const TnDecimal valor = CalcularINSSEmpregado(*tabelas_.inss, base);
  if (gerarMemoria_) {
    int n = 1;
    for (const TnFatiaINSS& f : FatiasINSS(*tabelas_.inss, base))
      Memoria(e.codigo, f.fatia, "INSS faixa " + std::to_string(n++) + ": " + TextoValor(f.fatia) + " x " +
                                     Percentual(f.aliquota) + " = " +
                                     (f.fatia * f.aliquota).Dividir(kCem, kEscalaCalculo).ParaTextoBR(4, true));
    Memoria(e.codigo, valor, "INSS: base " + TextoValor(base) + " = " + TextoValor(valor));
  }
  // The reference shows the effective rate.
  TnDecimal taxa = base.EhZero() ? TnDecimal() : (valor * kCem).Dividir(base, 2);
  return {taxa, base, valor};
}

TnFigurasEvento TnCalculoContrato::CalcularIRRF(const TnEventoCalculo& e) {
  if (!tabelas_.irrf) throw EnCalculoContrato(e.Nome() + ": " + tabelas_.erroIRRF);
  TnEntradaIRRF entrada;
  entrada.rendimentos = SomaIncidencia(&TnEventoCalculo::incideIRRF);
  entrada.inss = resultado_.impostos.valorINSS;
  entrada.pensaoAlimenticia = SomaPensao();
  entrada.dependentes = dados_.dependentesIRRF;
  const TnResultadoIRRF r = fw::folha::CalcularIRRF(*tabelas_.irrf, tabelas_.reducoesIRRF, entrada);
  Memoria(e.codigo, r.imposto,
          "IRRF: rendimentos " + TextoValor(entrada.rendimentos) + " - deduções " + TextoValor(r.deducoes) +
              (r.simplificado ? " (desconto simplificado)" : " (INSS, dependentes e pensão)") + " = base " +
              TextoValor(r.base) + "; imposto " + TextoValor(r.imposto) +
              (r.reducao.EhZero() ? std::string() : " após redução de " + TextoValor(r.reducao)));
  return {TnDecimal(dados_.dependentesIRRF), r.base, r.imposto};
}

TnFigurasEvento TnCalculoContrato::CalcularFGTS(const TnEventoCalculo& e) {
  if (!dados_.calculaFGTS) return {};
  const TnDecimal base = std::max(SomaIncidencia(&TnEventoCalculo::incideFGTS), TnDecimal());
  const TnDecimal valor = fw::folha::CalcularFGTS(base, dados_.percFGTS);
  Memoria(e.codigo, valor, "FGTS: " + TextoValor(base) + " x " + Percentual(dados_.percFGTS) + " = " + TextoValor(valor));
  return {dados_.percFGTS, base, valor};
}

TnFigurasEvento TnCalculoContrato::CalcularSalarioFamilia(const TnEventoCalculo& e) {
  if (dados_.filhosSalarioFamilia <= 0 || tabelas_.salarioFamilia.empty()) return {};
  const TnDecimal remuneracao = SomaIncidencia(&TnEventoCalculo::baseSalFamilia);
  // Proportional to the calendar days of the contract in the month.
  TnData inicio = std::max(dados_.inicioFolha, dados_.dataAdm);
  TnData fim = dados_.dataDem.EhZero() ? dados_.fimFolha : std::min(dados_.fimFolha, dados_.dataDem);
  const int dias = fim < inicio ? 0 : fim.Dias() - inicio.Dias() + 1;
  const TnDecimal valor = fw::folha::CalcularSalarioFamilia(tabelas_.salarioFamilia, remuneracao,
                                                            dados_.filhosSalarioFamilia, dias, DiasMes());
  Memoria(e.codigo, valor, "Salário família: " + std::to_string(dados_.filhosSalarioFamilia) + " filho(s), remuneração " +
                        TextoValor(remuneracao) + ", " + std::to_string(dias) + "/" + std::to_string(DiasMes()) +
                        " dias = " + TextoValor(valor));
  return {TnDecimal(dados_.filhosSalarioFamilia), remuneracao, valor};
}

// Sum of the values calculated so far, each with its incidence's sign
// (alimony excepted: the income tax deducts it on its own).
TnDecimal TnCalculoContrato::SomaIncidencia(int TnEventoCalculo::*incidencia) const {
  TnDecimal soma;
  for (const auto& item : resultado_.itens) {
    const TnEventoCalculo* e = catalogo_.Evento(item.codigo);
    if (!e) continue;  // a totaliser the catalogue lacks
    const int sinal = e->*incidencia;
    if (sinal == 0 || e->Papel() == TnPapelEvento::PensaoAlimenticia) continue;
    soma = sinal > 0 ? soma + item.valor : soma - item.valor;
  }
  return soma;
}

TnDecimal TnCalculoContrato::SomaPensao() const {
  TnDecimal soma;
  for (const auto& item : resultado_.itens) {
    const TnEventoCalculo* e = catalogo_.Evento(item.codigo);
    if (e && e->Papel() == TnPapelEvento::PensaoAlimenticia) soma = soma + item.valor;
  }
  return soma;
}

// The pay items below 5000 calculated so far of either type.
TnDecimal TnCalculoContrato::SomaTipos(int tipo1, int tipo2) const {
  TnDecimal soma;
  for (const auto& item : resultado_.itens)
    if (item.codigo < 5000 && (item.tipoEvento == tipo1 || item.tipoEvento == tipo2)) soma = soma + item.valor;
  return soma;
}

// 5021 earnings (types 1, 2), 5022 other earnings (4, 5), 5023 deductions
// (3, 6); the net is 5021 + 5022 - 5023 and its base counts the IRRF
// dependants (informative items, type 7 and codes from 5000, count in none).
void TnCalculoContrato::AcrescentarTotalizadores() {
  const TnDecimal proventos = SomaTipos(1, 2), outros = SomaTipos(4, 5), descontos = SomaTipos(3, 6);
  const TnDecimal liquido = proventos + outros - descontos;
  resultado_.impostos.remuneracao = proventos;
  auto acrescentar = [this](int codigo, const char* padrao, TnDecimal base, TnDecimal valor) {
    const TnEventoCalculo* e = catalogo_.Evento(codigo);
    indice_[codigo] = resultado_.itens.size();
    resultado_.itens.push_back({codigo, e ? e->descricao : std::string(padrao), {}, base, valor, tpOutros, true, {}, {}});
  };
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
  return TnDecimal(fw::folha::DiasAfastamentoNoAno(dados_, codigoSituacao));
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
      {"ValorCalculo", [&] { return atual_ ? atual_->valorCalculo : TnDecimal(); }},
      {"BaseINSS", [&] { return SomaIncidencia(&TnEventoCalculo::incideINSS); }},
      {"BaseIRRF", [&] { return SomaIncidencia(&TnEventoCalculo::incideIRRF); }},
      {"BaseFGTS", [&] { return SomaIncidencia(&TnEventoCalculo::incideFGTS); }},
      {"BaseSalarioFamilia", [&] { return SomaIncidencia(&TnEventoCalculo::baseSalFamilia); }},
      {"DependentesIRRF", [&] { return TnDecimal(dados_.dependentesIRRF); }},
      {"FilhosSalarioFamilia", [&] { return TnDecimal(dados_.filhosSalarioFamilia); }},
      {"PensaoAlimenticia", [&] { return SomaPensao(); }},
      {"AliquotaFGTS", [&] { return dados_.calculaFGTS ? dados_.percFGTS : TnDecimal(); }},
      {"TotalProventos", [&] { return SomaTipos(1, 2); }},
      {"TotalOutrosProventos", [&] { return SomaTipos(4, 5); }},
      {"TotalDescontos", [&] { return SomaTipos(3, 6); }},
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

TnTabelasImposto TnCalculoContrato::TabelasImposto() const {
  TnTabelasImposto t;
  t.inss = tabelas_.inss ? &*tabelas_.inss : nullptr;
  t.irrf = tabelas_.irrf ? &*tabelas_.irrf : nullptr;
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
  return FuncaoImposto(nome, argumentos, TabelasImposto());
}

}  // namespace fw::folha
