#include "nImpostosFolha_U.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace payroll {

using namespace fw;

namespace {

const TnDecimal kCem(100);

TnDecimal Percentual(const TnDecimal& valor, const TnDecimal& aliquota) {
  return (valor * aliquota).Dividir(kCem, kEscalaCalculo);
}

TnDecimal NaoNegativo(const TnDecimal& valor) { return valor.Sinal() < 0 ? TnDecimal() : valor; }

// The bracket holding the base: the first whose ceiling reaches it, else the last.
const TnFaixaImposto* FaixaDaBase(const std::vector<TnFaixaImposto>& faixas, const TnDecimal& base) {
  if (faixas.empty()) return nullptr;
  for (const auto& f : faixas)
    if (base <= f.ate) return &f;
  return &faixas.back();
}

TnDecimal ImpostoDaTabela(const TnTabelaIRRF& tabela, const TnDecimal& base) {
  const TnFaixaImposto* faixa = FaixaDaBase(tabela.faixas, base);
  if (!faixa || base.Sinal() <= 0) return {};
  return ArredondarCentavos(NaoNegativo(Percentual(base, faixa->aliquota) - faixa->deduzir));
}

TnDecimal ReducaoDoImposto(std::span<const TnFaixaReducaoIRRF> reducoes, const TnDecimal& rendimentos,
                           const TnDecimal& imposto) {
  for (const auto& r : reducoes) {
    if (rendimentos < r.de || (r.ate && rendimentos > *r.ate)) continue;
    TnDecimal reducao = ArredondarCentavos(NaoNegativo(r.valorReducao - r.fator * rendimentos));
    return std::min(reducao, imposto);
  }
  return {};
}

TnResultadoIRRF ApurarRegime(const TnTabelaIRRF& tabela, std::span<const TnFaixaReducaoIRRF> reducoes,
                             const TnDecimal& rendimentos, const TnDecimal& deducoes, bool simplificado) {
  TnResultadoIRRF r;
  r.simplificado = simplificado;
  r.deducoes = deducoes;
  r.base = NaoNegativo(rendimentos - deducoes);
  TnDecimal bruto = ImpostoDaTabela(tabela, r.base);
  r.reducao = ReducaoDoImposto(reducoes, rendimentos, bruto);
  r.imposto = bruto - r.reducao;
  return r;
}

}  // namespace

std::vector<TnFatiaINSS> FatiasINSS(const TnTabelaINSS& tabela, TnDecimal base) {
  std::vector<TnFatiaINSS> fatias;
  TnDecimal tetoAnterior;
  for (const auto& faixa : tabela.faixas) {
    if (base <= tetoAnterior) break;
    fatias.push_back({std::min(base, faixa.ate) - tetoAnterior, faixa.aliquota});
    tetoAnterior = faixa.ate;
  }
  return fatias;
}

TnDecimal CalcularINSSEmpregado(const TnTabelaINSS& tabela, TnDecimal base) {
  TnDecimal soma;
  for (const TnFatiaINSS& f : FatiasINSS(tabela, base)) soma = soma + f.fatia * f.aliquota;
  return ArredondarCentavos(soma.Dividir(kCem, kEscalaCalculo));
}

TnDecimal CalcularINSSContribuinteIndividual(const TnTabelaINSS& tabela, TnDecimal base) {
  if (base.Sinal() <= 0 || tabela.faixas.empty()) return {};
  const TnDecimal limitada = std::min(base, tabela.faixas.back().ate);
  return ArredondarCentavos(Percentual(limitada, kAliquotaINSSContribuinteIndividual));
}

TnDecimal CalcularINSSSegurado(const TnTabelaINSS& tabela, TnDecimal base, TnSeguradoINSS segurado) {
  return segurado == TnSeguradoINSS::ContribuinteIndividual ? CalcularINSSContribuinteIndividual(tabela, base)
                                                            : CalcularINSSEmpregado(tabela, base);
}

TnSeguradoINSS SeguradoDaCategoriaESocial(int categoria) {
  switch (categoria) {
    case 701:
    case 711:
    case 712:
    case 721:
    case 722:
    case 723: return TnSeguradoINSS::ContribuinteIndividual;
  }
  return TnSeguradoINSS::Empregado;
}

const TnFaixaImposto* FaixaIRRF(const TnTabelaIRRF& tabela, const TnDecimal& base) {
  return FaixaDaBase(tabela.faixas, base);
}

TnResultadoIRRF CalcularIRRF(const TnTabelaIRRF& tabela, std::span<const TnFaixaReducaoIRRF> reducoes,
                             const TnEntradaIRRF& entrada) {
  TnDecimal legais = entrada.inss + TnDecimal(std::max(entrada.dependentes, 0)) * tabela.deducaoDependente +
                     entrada.pensaoAlimenticia + entrada.outrasDeducoes;
  TnResultadoIRRF r = ApurarRegime(tabela, reducoes, entrada.rendimentos, legais, false);
  if (tabela.descontoSimplificado.Sinal() > 0) {
    TnResultadoIRRF simples = ApurarRegime(tabela, reducoes, entrada.rendimentos, tabela.descontoSimplificado, true);
    if (simples.imposto < r.imposto) r = simples;
  }
  if (r.imposto.Sinal() > 0 && r.imposto <= tabela.retencaoMinima) std::swap(r.imposto, r.dispensado);
  return r;
}

TnDecimal CalcularFGTS(TnDecimal base, TnDecimal aliquotaPercentual) {
  return ArredondarCentavos(NaoNegativo(Percentual(base, aliquotaPercentual)));
}

TnDecimal CalcularPISFolha(TnDecimal base, TnDecimal aliquotaPercentual) {
  return CalcularFGTS(base, aliquotaPercentual);
}

TnDecimal CalcularSalarioFamilia(std::span<const TnFaixaSalFamilia> faixas, TnDecimal remuneracao, int filhos,
                                 int diasTrabalhados, int diasMes) {
  if (filhos <= 0 || diasTrabalhados <= 0) return {};
  auto faixa = std::find_if(faixas.begin(), faixas.end(), [&](const TnFaixaSalFamilia& f) {
    return remuneracao >= f.de && remuneracao <= f.ate;
  });
  if (faixa == faixas.end()) return {};
  TnDecimal total = faixa->valor * TnDecimal(filhos);
  if (diasMes > 0 && diasTrabalhados < diasMes)
    total = (total * TnDecimal(diasTrabalhados)).Dividir(TnDecimal(diasMes), kEscalaCalculo);
  return ArredondarCentavos(total);
}

// ---- the functions the procedures call ----

namespace {

bool MesmoNome(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void ExigirArgumentos(std::string_view nome, std::span<const TnValorCalculo> args, std::size_t minimo,
                      std::size_t maximo) {
  if (args.size() >= minimo && args.size() <= maximo) return;
  std::string esperado = minimo == maximo ? std::to_string(minimo)
                                          : std::to_string(minimo) + " a " + std::to_string(maximo);
  throw EnImposto("A função " + std::string(nome) + " espera " + esperado + " argumento(s) e recebeu " +
                  std::to_string(args.size()));
}

TnDecimal Numero(std::string_view nome, std::span<const TnValorCalculo> args, std::size_t i) {
  if (i >= args.size()) return {};
  if (!std::holds_alternative<TnDecimal>(args[i]))
    throw EnImposto("A função " + std::string(nome) + " espera um número no argumento " + std::to_string(i + 1) +
                    ": " + DescreverValor(args[i]));
  return std::get<TnDecimal>(args[i]);
}

int Inteiro(std::string_view nome, std::span<const TnValorCalculo> args, std::size_t i) {
  return static_cast<int>(Numero(nome, args, i).ParaInt64());
}

template <class T>
const T& ExigirTabela(const T* tabela, std::string_view nome, const char* qual) {
  if (!tabela) throw EnImposto("A função " + std::string(nome) + " precisa da tabela " + qual + " do cálculo");
  return *tabela;
}

TnResultadoIRRF IRRFDosArgumentos(std::string_view nome, std::span<const TnValorCalculo> args,
                                  const TnTabelasImposto& tabelas) {
  ExigirArgumentos(nome, args, 3, 5);
  TnEntradaIRRF e;
  e.rendimentos = Numero(nome, args, 0);
  e.inss = Numero(nome, args, 1);
  e.dependentes = Inteiro(nome, args, 2);
  e.pensaoAlimenticia = Numero(nome, args, 3);
  e.outrasDeducoes = Numero(nome, args, 4);
  return CalcularIRRF(ExigirTabela(tabelas.irrf, nome, "de IRRF"), tabelas.reducoesIRRF, e);
}

}  // namespace

std::optional<TnValorCalculo> FuncaoImposto(std::string_view nome, std::span<const TnValorCalculo> args,
                                            const TnTabelasImposto& tabelas) {
  if (MesmoNome(nome, "INSSEmpregado")) {
    ExigirArgumentos(nome, args, 1, 1);
    return CalcularINSSSegurado(ExigirTabela(tabelas.inss, nome, "de INSS"), Numero(nome, args, 0), tabelas.segurado);
  }
  if (MesmoNome(nome, "IRRF")) return IRRFDosArgumentos(nome, args, tabelas).imposto;
  if (MesmoNome(nome, "IRRFBase")) return IRRFDosArgumentos(nome, args, tabelas).base;
  if (MesmoNome(nome, "IRRFDeducoes")) return IRRFDosArgumentos(nome, args, tabelas).deducoes;
  if (MesmoNome(nome, "IRRFSimplificado"))
    return TnDecimal(IRRFDosArgumentos(nome, args, tabelas).simplificado ? 1 : 0);
  if (MesmoNome(nome, "FGTS")) {
    ExigirArgumentos(nome, args, 2, 2);
    return CalcularFGTS(Numero(nome, args, 0), Numero(nome, args, 1));
  }
  if (MesmoNome(nome, "SalarioFamilia")) {
    ExigirArgumentos(nome, args, 2, 4);
    if (args.size() == 3) ExigirArgumentos(nome, args, 4, 4);  // days come in pairs
    int dias = args.size() == 4 ? Inteiro(nome, args, 2) : 30;
    int diasMes = args.size() == 4 ? Inteiro(nome, args, 3) : 30;
    return CalcularSalarioFamilia(tabelas.salarioFamilia, Numero(nome, args, 0), Inteiro(nome, args, 1), dias,
                                  diasMes);
  }
  return std::nullopt;
}

}  // namespace payroll
