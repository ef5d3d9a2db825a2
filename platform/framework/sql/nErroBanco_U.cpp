#include "nErroBanco_U.h"
#include "platform/framework/values/nTexto_U.h"

#include <ibase.h>

#include <algorithm>
#include <cctype>
#include <exception>

namespace fw {

namespace {

std::string MontarMensagem(const std::string& mensagemBanco, const std::string& comando) {
  if (comando.empty()) return mensagemBanco;
  return "Erro ao executar \"" + comando + "\": " + mensagemBanco;
}

struct TnRegraErro {
  TnErroBanco tipo;
  std::vector<std::int64_t> codigosFirebird;
  std::vector<std::string_view> estadosPostgres;  // a class ("08") or a full state
  std::vector<std::string_view> textos;           // message fragments, lower case
};

// Firebird status codes (isc_*) and PostgreSQL SQLSTATEs per kind; the texts
// catch errors that reach us without codes.
const std::vector<TnRegraErro>& Regras() {
  static const std::vector<TnRegraErro> regras = {
      {ebChaveDuplicada,
       {335544665, 335544349},
       {"23505"},
       {"violation of primary or unique key", "duplicate key value", "attempt to store duplicate value"}},
      {ebChaveEstrangeira,
       {335544466, 335544838, 335544839},
       {"23503"},
       {"violation of foreign key", "violates foreign key constraint"}},
      {ebCampoObrigatorio, {335544347}, {"23502"}, {"violates not-null constraint", "value \"*** null ***\""}},
      {ebConflito,
       {335544336, 335544345, 335544451, 335544510, 335544878},
       {"40P01", "40001", "55P03"},
       {"deadlock", "lock conflict", "update conflicts with concurrent update"}},
      {ebConexao,
       {335544344, 335544721, 335544375, 335544472, 335544528},
       {"08", "3D000", "28000", "28P01", "57P01"},
       {"could not connect", "connection refused", "i/o error during \"open\"", "unavailable database"}},
      // Firebird reports both under one arithmetic code (335544321): the
      // second code tells which.
      {ebTextoLongo, {335544914, 335545033}, {"22001"}, {"string right truncation", "value too long for type"}},
      {ebForaDaFaixa,
       {335544779, 335544321},
       {"22003"},
       {"numeric value is out of range", "numeric field overflow", "out of range for type"}},
  };
  return regras;
}

bool CasaEstado(std::string_view sqlstate, std::string_view regra) {
  return !sqlstate.empty() && sqlstate.substr(0, regra.size()) == regra;
}

bool Casa(const TnRegraErro& r, const std::vector<std::int64_t>& codigos, std::string_view sqlstate,
          const std::string& texto) {
  for (auto c : codigos)
    if (std::find(r.codigosFirebird.begin(), r.codigosFirebird.end(), c) != r.codigosFirebird.end()) return true;
  for (auto e : r.estadosPostgres)
    if (CasaEstado(sqlstate, e)) return true;
  for (auto t : r.textos)
    if (texto.find(t) != std::string::npos) return true;
  return false;
}

}  // namespace

EnBancoDados::EnBancoDados(std::string mensagemBanco, std::string comando, std::vector<std::int64_t> codigos,
                           std::string sqlstate)
    : std::runtime_error(MontarMensagem(mensagemBanco, comando)),
      mensagemBanco_(std::move(mensagemBanco)),
      comando_(std::move(comando)),
      codigos_(std::move(codigos)),
      sqlstate_(std::move(sqlstate)) {}

EnTransacaoDesfeita::EnTransacaoDesfeita(std::string comando)
    : EnBancoDados("A transação foi desfeita (RollBack) em um nível interno; nada foi gravado",
                   std::move(comando)) {}

TnErroBanco ErroBanco(const std::exception& e) {
  // An error said in the framework's words carries the engine's inside it.
  if (const auto* aninhada = dynamic_cast<const std::nested_exception*>(&e); aninhada && aninhada->nested_ptr()) {
    try {
      aninhada->rethrow_nested();
    } catch (const std::exception& interna) {
      if (const TnErroBanco tipo = ErroBanco(interna); tipo != ebOutro) return tipo;
    } catch (...) {
    }
  }
  const auto* banco = dynamic_cast<const EnBancoDados*>(&e);
  static const std::vector<std::int64_t> semCodigos;
  const auto& codigos = banco ? banco->Codigos() : semCodigos;
  const std::string sqlstate = banco ? banco->SQLState() : std::string();
  const std::string texto = EmMinusculas(banco ? banco->MensagemBanco() : std::string(e.what()));
  for (const auto& r : Regras())
    if (Casa(r, codigos, sqlstate, texto)) return r.tipo;
  return ebOutro;
}

std::string ColunaDoErroBanco(const std::exception& e) {
  const auto* banco = dynamic_cast<const EnBancoDados*>(&e);
  const std::string texto = banco ? banco->MensagemBanco() : std::string(e.what());
  // Firebird: column "TABELA"."COLUNA"; PostgreSQL: column "coluna" of relation.
  const std::string minusculo = EmMinusculas(texto);
  const auto inicio = minusculo.find("column \"");
  if (inicio == std::string::npos) return {};
  std::size_t p = inicio + 7;
  std::string nome;
  while (p < texto.size() && texto[p] == '"') {
    const auto fim = texto.find('"', p + 1);
    if (fim == std::string::npos) return {};
    nome = texto.substr(p + 1, fim - p - 1);
    p = fim + 1;
    if (p < texto.size() && texto[p] == '.') ++p;
  }
  return EmMaiusculas(nome);
}

std::vector<std::int64_t> CodigosStatusFirebird(const std::intptr_t* status, std::size_t tamanho) {
  constexpr std::intptr_t kFim = 0, kCodigo = 1, kTextoComTamanho = 3;
  std::vector<std::int64_t> r;
  std::size_t i = 0;
  while (status && i + 1 < tamanho && status[i] != kFim) {
    if (status[i] == kCodigo) r.push_back(status[i + 1]);
    i += status[i] == kTextoComTamanho ? 3 : 2;
  }
  return r;
}

std::string MensagemStatusFirebird(const std::intptr_t* status) {
  std::string r;
  char linha[1024];
  const ISC_STATUS* p = status;
  while (fb_interpret(linha, sizeof linha, &p) > 0) r += (r.empty() ? "" : "\n") + std::string(linha);
  return r;
}

std::string ResumirComando(std::string_view sql, std::size_t maximo) {
  std::string r;
  bool espaco = false;
  for (char c : sql) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      espaco = !r.empty();
      continue;
    }
    if (espaco) r.push_back(' ');
    espaco = false;
    r.push_back(c);
  }
  if (r.size() > maximo) {
    std::size_t corte = maximo;
    while (corte > 0 && (static_cast<unsigned char>(r[corte]) & 0xC0) == 0x80) --corte;  // keep UTF-8 whole
    r.resize(corte);
    r += "...";
  }
  return r;
}

}  // namespace fw
