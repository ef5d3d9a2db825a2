#include "nEscalaJornada_U.h"

#include <array>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kTipoHorarioNormal = 1;
constexpr std::size_t kDiasSemana = 7;

const std::array<const char*, kDiasSemana> kNomesDia = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                                       "quinta-feira", "sexta-feira",   "sábado"};

std::string Hora(std::int64_t minutos) {
  minutos = ((minutos % 1440) + 1440) % 1440;
  const auto dois = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return dois(minutos / 60) + ":" + dois(minutos % 60);
}

std::string Horarios(const TnDiaJornada& dia) {
  switch (dia.tipoHorario) {
    case 2: return "folga";
    case 3: return "feriado";
    case 4: return "compensado";
    case 5: return "DSR";
    default: break;
  }
  if (dia.intervalos.empty()) return "folga";
  std::string texto = Hora(dia.intervalos.front().first) + " às " + Hora(dia.intervalos.back().second);
  for (std::size_t i = 1; i < dia.intervalos.size(); ++i)
    texto += ", intervalo " + Hora(dia.intervalos[i - 1].second) + " às " + Hora(dia.intervalos[i].first);
  return texto;
}

std::string Maiuscula(std::string texto) {
  if (!texto.empty() && texto[0] >= 'a' && texto[0] <= 'z') texto[0] = static_cast<char>(texto[0] - 'a' + 'A');
  return texto;
}

// "segunda a sexta-feira" for a run of weekdays, the day's name alone.
std::string NomeSequencia(int primeiro, int ultimo) {
  if (primeiro == ultimo) return kNomesDia[static_cast<std::size_t>(primeiro)];
  std::string inicio = kNomesDia[static_cast<std::size_t>(primeiro)];
  if (const auto traco = inicio.find("-feira"); traco != std::string::npos) inicio.erase(traco);
  return inicio + " a " + kNomesDia[static_cast<std::size_t>(ultimo)];
}

std::string Limitar(std::string texto) {
  if (texto.size() <= kTamanhoDescricaoJornada) return texto;
  std::size_t corte = kTamanhoDescricaoJornada;
  while (corte > 0 && (static_cast<unsigned char>(texto[corte]) & 0xC0) == 0x80) --corte;  // whole characters
  texto.resize(corte);
  return texto;
}

}  // namespace

std::string DescreverJornada(const std::vector<TnDiaJornada>& dias) {
  std::vector<std::string> partes;
  if (dias.size() == kDiasSemana) {
    // Monday first; runs of consecutive days with the same times together.
    std::array<std::string, kDiasSemana> porDia;
    for (const TnDiaJornada& d : dias) porDia[static_cast<std::size_t>(d.diaSemana % 7)] = Horarios(d);
    const std::array<int, kDiasSemana> ordem = {1, 2, 3, 4, 5, 6, 0};
    for (std::size_t i = 0; i < kDiasSemana;) {
      std::size_t j = i;
      while (j + 1 < kDiasSemana && ordem[j + 1] != 0 &&
             porDia[static_cast<std::size_t>(ordem[j + 1])] == porDia[static_cast<std::size_t>(ordem[i])])
        ++j;
      partes.push_back(NomeSequencia(ordem[i], ordem[j]) + ": " + porDia[static_cast<std::size_t>(ordem[i])]);
      i = j + 1;
    }
  } else {
    for (std::size_t i = 0; i < dias.size(); ++i) partes.push_back("dia " + std::to_string(i + 1) + ": " + Horarios(dias[i]));
  }
  std::string texto;
  for (const std::string& parte : partes) texto += (texto.empty() ? "" : "; ") + parte;
  return Limitar(Maiuscula(texto));
}

void TnListaEscalaDescricao::AddEscala(const TnEscalaJornada& escala) {
  if (escala.codigoEscala > 0) escalas_.push_back(escala);
}

void TnListaEscalaDescricao::CarregarDescricoes() {
  for (const TnEscalaJornada& escala : escalas_) {
    if (descricoes_.count(escala.codigoEscala)) continue;
    auto linhas = ExecutarSQL(
        "SELECT D.DATA, H.CODIGOHORARIO, H.TIPOHORARIO, I.HORAENTRADA, I.HORASAIDA FROM ESCALADETALHE D "
        "JOIN HORARIO H ON H.CODIGOHORARIO = D.CODIGOHORARIO LEFT JOIN HORARIODETALHE I ON "
        "I.CODIGOHORARIO = D.CODIGOHORARIO WHERE D.CODIGOESCALA = :S ORDER BY D.DATA, I.HORAENTRADA",
        {{"S", escala.codigoEscala}});
    std::vector<TnDiaJornada> dias;
    TnData ultima;
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
      const TnData data = linhas->FieldByName("DATA").ComoData();
      if (dias.empty() || data != ultima) {
        const TnField& tipo = linhas->FieldByName("TIPOHORARIO");
        dias.push_back({.diaSemana = data.DiaDaSemana() - 1,
                        .tipoHorario = tipo.EhNulo() ? kTipoHorarioNormal : tipo.ComoInteger(),
                        .intervalos = {}});
        ultima = data;
      }
      const TnField& entrada = linhas->FieldByName("HORAENTRADA");
      if (!entrada.EhNulo())
        dias.back().intervalos.emplace_back(entrada.ComoInt64(), linhas->FieldByName("HORASAIDA").ComoInt64());
    }
    descricoes_[escala.codigoEscala] = dias.empty() ? std::string() : DescreverJornada(dias);
  }
}

std::string TnListaEscalaDescricao::PegarDescricao(const TnEscalaJornada& escala) const {
  const auto it = descricoes_.find(escala.codigoEscala);
  return it == descricoes_.end() ? std::string() : it->second;
}

namespace {

TnValor DescricaoTipoJornada(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || ArgInteiro(args, 0) <= 0) return TnValor(std::string());
  const TnEscalaJornada escala{.codigoEscala = ArgInteiro(args, 0),
                               .tipoJornada = ArgTemValor(args, 1) ? static_cast<int>(ArgInteiro(args, 1)) : 0};
  TnListaEscalaDescricao lista;
  lista.AddEscala(escala);
  lista.CarregarDescricoes();
  return TnValor(lista.PegarDescricao(escala));
}

}  // namespace

void RegistrarFuncoesEscalaJornada() {
  FieldExpressionFunctions().RegisterFunction("PEGARDESCRTIPOJORNADA", DescricaoTipoJornada);
}

}  // namespace payroll
