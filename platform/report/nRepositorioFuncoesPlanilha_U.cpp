#include "nRepositorioFuncoesPlanilha_U.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace report {

namespace {

const TnValorCelula* ValorDe(const TnParametrosFuncao& parametros, std::size_t indice) {
  if (indice >= parametros.size() || !parametros[indice].presente) return nullptr;
  const TnArgumentoFuncao& a = parametros[indice];
  if (a.vetor) {
    if (a.vetor->empty() || a.vetor->front().empty()) return nullptr;
    return &a.vetor->front().front();
  }
  return &a.valor;
}

std::string Maiusculas(std::string_view texto) {
  std::string m(texto);
  std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return m;
}

}  // namespace

std::string ParametroTexto(const TnParametrosFuncao& parametros, std::size_t indice) {
  const TnValorCelula* v = ValorDe(parametros, indice);
  return v ? v->Exibir() : std::string();
}

double ParametroNumero(const TnParametrosFuncao& parametros, std::size_t indice) {
  const TnValorCelula* v = ValorDe(parametros, indice);
  if (!v || v->EhVazio()) return 0;
  if (v->tipo == TnTipoValorCelula::Numero) return v->numero;
  if (v->tipo == TnTipoValorCelula::Logico) return v->logico ? 1 : 0;
  std::string texto = v->texto;
  std::replace(texto.begin(), texto.end(), ',', '.');
  char* fim = nullptr;
  const double n = std::strtod(texto.c_str(), &fim);
  if (texto.empty() || !fim || *fim != '\0') throw std::invalid_argument("\"" + v->texto + "\" não é um número");
  return n;
}

TnPagina& TnResultadoFormula::Pagina() const {
  if (!pagina_) throw std::logic_error("fórmula sem página");
  return *pagina_;
}

TnControlePasta& TnResultadoFormula::ControleDe(const TnPagina& pagina) const {
  if (!controle_ || &pagina != pagina_) throw std::logic_error("página sem planilha");
  return *controle_;
}

void TnResultadoFormula::AdicionarValor(TnValorCelula valor) {
  if (valor_ || erro_) throw std::logic_error("a função já deu seu valor");
  valor_ = std::move(valor);
}

void TnResultadoFormula::SetErro(int codigo) {
  erro_ = codigo;
  valor_.reset();
}

TnValorCelula TnResultadoFormula::Valor() const {
  if (erro_) return TnValorCelula::Erro(erro_ == kErroValor ? "#VALUE!" : "#ERROR!");
  if (!valor_) return TnValorCelula::Erro("#VALUE!");
  return *valor_;
}

void TnRepositorioFuncoesPlanilha::Add(std::string nome, TnProcAvaliacaoFuncao avaliar, const TnProcInfoParametros& info,
                                       int tipoResultado, int tipoFuncao, int identificador) {
  if (Achar(nome)) throw std::invalid_argument("Função " + nome + " já registrada");
  if (AcharPorIdentificador(identificador))
    throw std::invalid_argument("Identificador " + std::to_string(identificador) + " já registrado");
  TnFuncaoPlanilha f{.nome = std::move(nome),
                     .avaliar = std::move(avaliar),
                     .tipoResultado = tipoResultado,
                     .tipoFuncao = tipoFuncao,
                     .identificador = identificador,
                     .contagem = 0,
                     .tiposParametros = {}};
  if (info) info(f.contagem, f.tiposParametros);
  funcoes_.push_back(std::move(f));
}

const TnFuncaoPlanilha* TnRepositorioFuncoesPlanilha::Achar(std::string_view nome) const {
  const std::string m = Maiusculas(nome);
  for (const TnFuncaoPlanilha& f : funcoes_)
    if (Maiusculas(f.nome) == m) return &f;
  return nullptr;
}

const TnFuncaoPlanilha* TnRepositorioFuncoesPlanilha::AcharPorIdentificador(int identificador) const {
  for (const TnFuncaoPlanilha& f : funcoes_)
    if (f.identificador == identificador) return &f;
  return nullptr;
}

TnRepositorioFuncoesPlanilha& RepositorioFuncoesPlanilha() {
  static TnRepositorioFuncoesPlanilha repositorio;
  return repositorio;
}

}  // namespace report
