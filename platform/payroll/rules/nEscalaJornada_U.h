#pragma once
// The description of a schedule's contractual journey as the eSocial
// contractual timetable carries it (dscJorn, at most 999 characters): the
// days of the week with their contractual times (entry, exit and breaks),
// e.g. "Segunda a sexta-feira: 08:00 às 17:00, intervalo 12:00 às 13:00;
// sábado: folga; domingo: DSR". A schedule's days are its ESCALADETALHE rows
// in date order, each day on the timetable it names (HORARIO, with the
// intervals of HORARIODETALHE); a cycle of seven days is told by weekday,
// any other cycle by the day's number in it ("Dia 1: 22:00 às 06:00; dia 2:
// folga").
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace payroll {

inline constexpr std::size_t kTamanhoDescricaoJornada = 999;

struct TnEscalaJornada {
  std::int64_t codigoEscala = 0;
  int tipoJornada = 0;
};

// One day of a schedule's cycle: its weekday (0 Sunday .. 6 Saturday), the
// timetable's kind (TIPOHORARIO) and its intervals in minutes from midnight.
struct TnDiaJornada {
  int diaSemana = 0;
  int tipoHorario = 1;
  std::vector<std::pair<std::int64_t, std::int64_t>> intervalos;
};

// The description of a cycle of days.
std::string DescreverJornada(const std::vector<TnDiaJornada>& dias);

class TnListaEscalaDescricao {
 public:
  void AddEscala(const TnEscalaJornada& escala);
  // Reads the days of every schedule added.
  void CarregarDescricoes();
  // The description of a schedule added and loaded; empty otherwise, or for
  // a schedule without days.
  std::string PegarDescricao(const TnEscalaJornada& escala) const;

 private:
  std::vector<TnEscalaJornada> escalas_;
  std::map<std::int64_t, std::string> descricoes_;
};

// The field-expression function PEGARDESCRTIPOJORNADA(schedule, workday
// type): the description above, empty without a schedule.
void RegistrarFuncoesEscalaJornada();

}  // namespace payroll
