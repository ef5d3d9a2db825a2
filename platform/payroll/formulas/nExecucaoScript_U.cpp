#include "nExecucaoScript_U.h"

namespace payroll::script {

using namespace fw;

namespace {

const char* NomeTipoVariavel(TnTipoVariavel tipo) {
  static constexpr const char* kNomes[] = {"Double", "Integer", "String", "Boolean", "TDateTime"};
  return kNomes[static_cast<int>(tipo)];
}

// "64 MB", or the bytes when they are not whole megabytes.
std::string TextoBytes(std::uint64_t bytes) {
  constexpr std::uint64_t kMB = std::uint64_t{1} << 20;
  return bytes % kMB == 0 ? std::to_string(bytes / kMB) + " MB" : std::to_string(bytes) + " bytes";
}

}  // namespace

void TnExecucao::Trabalhar(std::uint64_t bytes, const TnPos& pos) {
  const std::uint64_t antes = trabalho;
  trabalho += bytes;
  if (trabalho > limites.trabalho)
    Falhar(pos, "execução interrompida após manipular mais de " + TextoBytes(limites.trabalho) + " de texto");
  if (trabalho / kBytesPorLeitura != antes / kBytesPorLeitura) ConferirPrazo(pos);
}

void TnExecucao::ConferirPrazo(const TnPos& pos) const {
  if (std::chrono::steady_clock::now() > prazo)
    Falhar(pos, "execução interrompida: tempo limite de " + std::to_string(limites.tempo.count()) + " ms excedido");
}

TnValorScript ValorInicial(TnTipoVariavel tipo) {
  switch (tipo) {
    case TnTipoVariavel::Texto: return std::string();
    case TnTipoVariavel::Logico: return false;
    case TnTipoVariavel::Data: return TnDataHora();
    default: return TnDecimal(0);
  }
}

TnValorScript ConverterParaTipo(TnTipoVariavel tipo, TnValorScript v, const TnPos& pos, const std::string& nome) {
  const std::string onde = "a variável '" + nome + "' (" + NomeTipoVariavel(tipo) + ")";
  switch (tipo) {
    case TnTipoVariavel::Numero:
      if (const auto* d = std::get_if<TnDataHora>(&v)) return SerialDeData(*d);
      return ComoNumero(v, pos, onde);
    case TnTipoVariavel::Inteiro: return TnDecimal(ComoInteiro(v, pos, onde));
    case TnTipoVariavel::Texto: ComoTextoScript(v, pos, onde); return v;
    case TnTipoVariavel::Logico: return ComoLogico(v, pos, onde);
    case TnTipoVariavel::Data: return ComoDataScript(v, pos, onde);
  }
  return v;
}

}  // namespace payroll::script
