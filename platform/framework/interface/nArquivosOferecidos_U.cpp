#include "nArquivosOferecidos_U.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"

namespace fw {

namespace {

constexpr std::size_t kTamanhoMaximoNomeOferecido = 120;
constexpr const char* kTipoPadrao = "application/octet-stream";

bool CaractereToken(unsigned char c) {
  return std::isalnum(c) || c == '!' || c == '#' || c == '$' || c == '&' || c == '^' || c == '_' || c == '.' ||
         c == '+' || c == '-';
}

bool Token(std::string_view texto) {
  return !texto.empty() &&
         std::all_of(texto.begin(), texto.end(), [](char c) { return CaractereToken(static_cast<unsigned char>(c)); });
}

std::string_view Aparado(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// "type/subtype" with tokens on both sides.
bool TipoValido(std::string_view tipo) {
  const size_t barra = tipo.find('/');
  return barra != std::string_view::npos && Token(tipo.substr(0, barra)) && Token(tipo.substr(barra + 1));
}

// Cuts at a byte boundary that does not split a UTF-8 character.
void CortarUTF8(std::string& texto, std::size_t maximo) {
  if (texto.size() <= maximo) return;
  std::size_t fim = maximo;
  while (fim > 0 && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80) --fim;
  texto.resize(fim);
}

}  // namespace

std::string NomeArquivoSeguro(std::string_view nome) {
  const size_t barra = nome.find_last_of("/\\");
  if (barra != std::string_view::npos) nome.remove_prefix(barra + 1);
  std::string seguro;
  for (char c : nome) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == '"' || c == ':' || c == '*' || c == '?' || c == '<' || c == '>' || c == '|')
      continue;
    seguro += c;
  }
  const size_t inicio = seguro.find_first_not_of(". ");
  seguro = inicio == std::string::npos ? std::string() : seguro.substr(inicio);
  CortarUTF8(seguro, kTamanhoMaximoNomeOferecido);
  while (!seguro.empty() && (seguro.back() == ' ' || seguro.back() == '.')) seguro.pop_back();
  return seguro.empty() ? "arquivo" : seguro;
}

std::string TipoArquivoSeguro(std::string_view tipo) {
  const size_t pontoVirgula = tipo.find(';');
  const std::string_view principal = Aparado(tipo.substr(0, pontoVirgula));
  if (!TipoValido(principal)) return kTipoPadrao;
  if (pontoVirgula == std::string_view::npos) return std::string(principal);
  const std::string_view parametro = Aparado(tipo.substr(pontoVirgula + 1));
  const size_t igual = parametro.find('=');
  if (igual == std::string_view::npos || !Token(parametro.substr(0, igual)) || !Token(parametro.substr(igual + 1)))
    return std::string(principal);
  return std::string(principal) + "; " + std::string(parametro);
}

std::string TnArquivosOferecidos::Oferecer(std::string_view nome, std::string conteudo, std::string_view tipo) {
  TnArquivoOferecido arquivo;
  arquivo.nome = NomeArquivoSeguro(nome);
  arquivo.tipo = TipoArquivoSeguro(tipo);
  if (conteudo.size() > kMaximoBytes)
    throw std::length_error("O arquivo " + arquivo.nome + " é grande demais para ser oferecido (" +
                            std::to_string(conteudo.size()) + " bytes)");
  arquivo.tamanho = conteudo.size();
  arquivo.conteudo = std::move(conteudo);
  std::lock_guard trava(mutex_);
  arquivo.id = std::to_string(++contagem_);
  bytes_ += arquivo.conteudo.size();
  arquivos_.push_back(std::move(arquivo));
  while (arquivos_.size() > kMaximoArquivos || bytes_ > kMaximoBytes) {
    bytes_ -= arquivos_.front().conteudo.size();
    arquivos_.erase(arquivos_.begin());
  }
  return arquivos_.back().id;
}

bool TnArquivosOferecidos::Buscar(std::string_view id, TnArquivoOferecido& arquivo) const {
  std::lock_guard trava(mutex_);
  auto it = std::find_if(arquivos_.begin(), arquivos_.end(), [&](const auto& a) { return a.id == id; });
  if (it == arquivos_.end()) return false;
  arquivo = *it;
  return true;
}

std::vector<TnArquivoOferecido> TnArquivosOferecidos::Lista() const { return OferecidosApos(0); }

std::uint64_t TnArquivosOferecidos::Contagem() const {
  std::lock_guard trava(mutex_);
  return contagem_;
}

std::vector<TnArquivoOferecido> TnArquivosOferecidos::OferecidosApos(std::uint64_t contagem) const {
  std::lock_guard trava(mutex_);
  std::vector<TnArquivoOferecido> lista;
  for (const auto& a : arquivos_) {
    if (std::stoull(a.id) <= contagem) continue;
    lista.push_back({.id = a.id, .nome = a.nome, .tipo = a.tipo, .tamanho = a.tamanho, .conteudo = {}});
  }
  return lista;
}

TnArquivosOferecidos& ArquivosOferecidos(TnContextoHost& contexto) {
  return contexto.Servico<TnArquivosOferecidos>();
}

std::string OferecerArquivo(std::string_view nome, std::string conteudo, std::string_view tipo) {
  return ArquivosOferecidos(TnContextoHost::Atual()).Oferecer(nome, std::move(conteudo), tipo);
}

void TnEnderecosOferecidos::Oferecer(std::string_view titulo, std::string_view endereco) {
  if (!EnderecoSeguro(endereco)) throw std::invalid_argument("Endereço não permitido: " + std::string(endereco));
  std::lock_guard trava(mutex_);
  enderecos_.push_back({.numero = ++contagem_, .titulo = std::string(titulo), .endereco = std::string(endereco)});
  if (enderecos_.size() > kMaximoEnderecos) enderecos_.erase(enderecos_.begin());
}

std::uint64_t TnEnderecosOferecidos::Contagem() const {
  std::lock_guard trava(mutex_);
  return contagem_;
}

std::vector<TnEnderecoOferecido> TnEnderecosOferecidos::OferecidosApos(std::uint64_t contagem) const {
  std::lock_guard trava(mutex_);
  std::vector<TnEnderecoOferecido> lista;
  for (const auto& e : enderecos_)
    if (e.numero > contagem) lista.push_back(e);
  return lista;
}

TnEnderecosOferecidos& EnderecosOferecidos(TnContextoHost& contexto) {
  return contexto.Servico<TnEnderecosOferecidos>();
}

void OferecerEndereco(std::string_view titulo, std::string_view endereco) {
  EnderecosOferecidos(TnContextoHost::Atual()).Oferecer(titulo, endereco);
}

}  // namespace fw
