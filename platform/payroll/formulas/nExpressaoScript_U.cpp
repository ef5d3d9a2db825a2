#include "nExpressaoScript_U.h"

#include <exception>
#include <utility>

#include "nFuncoesScript_U.h"

namespace payroll::script {

using namespace fw;

namespace {

std::vector<TnValorScript> AvaliarTodos(const std::vector<TnPExpr>& args, TnExecucao& ex) {
  std::vector<TnValorScript> valores;
  valores.reserve(args.size());
  for (const TnPExpr& a : args) valores.push_back(a->Avaliar(ex));
  return valores;
}

const char* TextoOperador(TnOperador op) {
  static constexpr const char* kTextos[] = {"+", "-", "*", "/", "div", "mod", "xor", "=", "<>", "<", "<=", ">", ">="};
  return kTextos[static_cast<int>(op)];
}

[[noreturn]] void FalharOperandos(TnOperador op, const TnValorScript& a, const TnValorScript& b, const TnPos& pos) {
  Falhar(pos, std::string("tipos incompatíveis em '") + TextoOperador(op) + "': " + Descrever(a) + " e " + Descrever(b));
}

TnValorScript Somar(const TnValorScript& a, const TnValorScript& b, const TnPos& pos) {
  const auto* na = std::get_if<TnDecimal>(&a);
  const auto* nb = std::get_if<TnDecimal>(&b);
  if (na && nb) return *na + *nb;
  const auto* sa = std::get_if<std::string>(&a);
  const auto* sb = std::get_if<std::string>(&b);
  if (sa && sb) {
    std::string s = *sa + *sb;
    ExigirTamanho(s, pos);
    return s;
  }
  const auto* da = std::get_if<TnDataHora>(&a);
  const auto* db = std::get_if<TnDataHora>(&b);
  if (da && nb) return DataDeSerial(SerialDeData(*da) + *nb, pos);
  if (na && db) return DataDeSerial(*na + SerialDeData(*db), pos);
  FalharOperandos(TnOperador::Mais, a, b, pos);
}

TnValorScript Subtrair(const TnValorScript& a, const TnValorScript& b, const TnPos& pos) {
  const auto* na = std::get_if<TnDecimal>(&a);
  const auto* nb = std::get_if<TnDecimal>(&b);
  if (na && nb) return *na - *nb;
  const auto* da = std::get_if<TnDataHora>(&a);
  const auto* db = std::get_if<TnDataHora>(&b);
  if (da && nb) return DataDeSerial(SerialDeData(*da) - *nb, pos);
  if (da && db) return SemZerosADireita(SerialDeData(*da) - SerialDeData(*db));
  FalharOperandos(TnOperador::Menos, a, b, pos);
}

std::pair<TnDecimal, TnDecimal> Inteiros(TnOperador op, const TnValorScript& a, const TnValorScript& b,
                                         const TnPos& pos) {
  const auto* na = std::get_if<TnDecimal>(&a);
  const auto* nb = std::get_if<TnDecimal>(&b);
  if (!na || !nb || !EhInteiro(*na) || !EhInteiro(*nb))
    Falhar(pos, std::string("'") + TextoOperador(op) + "' espera números inteiros e recebeu " + Descrever(a) + " e " +
                    Descrever(b));
  if (nb->EhZero()) Falhar(pos, "divisão inteira por zero");
  return {*na, *nb};
}

TnDecimal DivInteira(const TnDecimal& a, const TnDecimal& b) { return a.Dividir(b, 0, TnArredondamento::Truncar); }

TnValorScript Operar(TnOperador op, const TnValorScript& a, const TnValorScript& b, const TnPos& pos) {
  switch (op) {
    case TnOperador::Mais: return Somar(a, b, pos);
    case TnOperador::Menos: return Subtrair(a, b, pos);
    case TnOperador::Vezes:
      if (!std::holds_alternative<TnDecimal>(a) || !std::holds_alternative<TnDecimal>(b)) FalharOperandos(op, a, b, pos);
      return std::get<TnDecimal>(a) * std::get<TnDecimal>(b);
    case TnOperador::Barra:
      if (!std::holds_alternative<TnDecimal>(a) || !std::holds_alternative<TnDecimal>(b)) FalharOperandos(op, a, b, pos);
      return std::get<TnDecimal>(a).Dividir(std::get<TnDecimal>(b), kEscalaCalculo);
    case TnOperador::Div: {
      auto [x, y] = Inteiros(op, a, b, pos);
      return DivInteira(x, y);
    }
    case TnOperador::Mod: {
      auto [x, y] = Inteiros(op, a, b, pos);
      return x - y * DivInteira(x, y);
    }
    case TnOperador::Xor:
      if (!std::holds_alternative<bool>(a) || !std::holds_alternative<bool>(b)) FalharOperandos(op, a, b, pos);
      return std::get<bool>(a) != std::get<bool>(b);
    case TnOperador::Igual: return Comparar(op, a, b, pos) == 0;
    case TnOperador::Diferente: return Comparar(op, a, b, pos) != 0;
    case TnOperador::Menor: return Comparar(op, a, b, pos) < 0;
    case TnOperador::MenorIgual: return Comparar(op, a, b, pos) <= 0;
    case TnOperador::Maior: return Comparar(op, a, b, pos) > 0;
    case TnOperador::MaiorIgual: return Comparar(op, a, b, pos) >= 0;
  }
  return false;
}

}  // namespace

int Comparar(TnOperador op, const TnValorScript& a, const TnValorScript& b, const TnPos& pos) {
  auto sinal = [](auto ordem) { return ordem < 0 ? -1 : (ordem > 0 ? 1 : 0); };
  if (a.index() == b.index()) {
    if (const auto* s = std::get_if<std::string>(&a)) return sinal(s->compare(std::get<std::string>(b)));
    if (const auto* d = std::get_if<TnDataHora>(&a)) return sinal(*d <=> std::get<TnDataHora>(b));
    if (const auto* l = std::get_if<bool>(&a)) return sinal(*l <=> std::get<bool>(b));
    return sinal(std::get<TnDecimal>(a) <=> std::get<TnDecimal>(b));
  }
  const bool numerosOuDatas = !std::holds_alternative<std::string>(a) && !std::holds_alternative<bool>(a) &&
                              !std::holds_alternative<std::string>(b) && !std::holds_alternative<bool>(b);
  if (!numerosOuDatas) FalharOperandos(op, a, b, pos);
  auto serial = [](const TnValorScript& v) {
    if (const auto* d = std::get_if<TnDataHora>(&v)) return SerialDeData(*d);
    return std::get<TnDecimal>(v);
  };
  return sinal(serial(a) <=> serial(b));
}

TnValorScript TnNomeExterno::Avaliar(TnExecucao& ex) const {
  if (variavel)
    if (std::optional<TnDecimal> v = ex.contexto.Variavel(*variavel)) return *v;
  if (std::optional<TnDecimal> v = ex.contexto.CampoPersonalizado(nome)) return *v;
  if (std::optional<TnValorCalculo> v = ex.contexto.Funcao(nome, {})) return ex.Custear(DeValorCalculo(*v), pos);
  Falhar(pos, "identificador desconhecido '" + nome + "'");
}

TnValorScript TnChamadaInterna::Avaliar(TnExecucao& ex) const {
  const std::vector<TnValorScript> valores = AvaliarTodos(args, ex);
  if (funcao->daCalculo) return funcao->fazer(ex, valores, pos);
  try {
    return ex.Custear(funcao->fazer(ex, valores, pos), pos);
  } catch (const std::exception& e) {  // overflow or a date out of range in our own arithmetic
    Falhar(pos, std::string(funcao->nome) + ": " + e.what());
  }
}

TnValorScript TnChamadaExterna::Avaliar(TnExecucao& ex) const {
  std::vector<TnValorCalculo> valores;
  valores.reserve(args.size());
  for (const TnPExpr& a : args) valores.push_back(ParaValorCalculo(a->Avaliar(ex)));
  if (std::optional<TnValorCalculo> v = ex.contexto.Funcao(nome, valores)) return ex.Custear(DeValorCalculo(*v), pos);
  Falhar(pos, "função desconhecida '" + nome + "'");
}

TnValorScript TnBinario::Avaliar(TnExecucao& ex) const {
  const TnValorScript a = esquerda->Avaliar(ex);
  const TnValorScript b = direita->Avaliar(ex);
  try {
    return ex.Custear(Operar(op, a, b, pos), pos);
  } catch (const std::exception& e) {  // a result past the decimals' range
    Falhar(pos, std::string("resultado fora do alcance em '") + TextoOperador(op) + "': " + e.what());
  }
}

TnValorScript TnLogico::Avaliar(TnExecucao& ex) const {
  const char* nome = conjuncao ? "'and'" : "'or'";
  const bool a = ComoLogico(esquerda->Avaliar(ex), pos, nome);
  if (a != conjuncao) return a;
  return ComoLogico(direita->Avaliar(ex), pos, nome);
}

TnValorScript TnUnario::Avaliar(TnExecucao& ex) const {
  const TnValorScript v = operando->Avaliar(ex);
  if (op == 'n') return !ComoLogico(v, pos, "'not'");
  const TnDecimal& d = ComoNumero(v, pos, op == '-' ? "o sinal '-'" : "o sinal '+'");
  return op == '-' ? -d : d;
}

}  // namespace payroll::script
