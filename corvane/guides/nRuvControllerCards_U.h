#pragma once
// The status cards of the guide list: counts the list's rows per status
// (TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlListaGuiaTotalizador)
// and tells its observers, in the order they were added. "Concluído" and
// "Concluído com Intervenção" share the fourth card; "Todos" is no card.
//
//   auto cards = std::make_shared<TnRuvControllerCards>();
//   cards->AdicionarObserver(tela);   // tela: std::shared_ptr<IObserver>
//   cards->Executar();                // tela->AtualizarCards({1, 1, 1, 2})
//
// A failing statement propagates from Executar: the fourth count is already
// 0, the other three keep their last values and nobody is told.
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

struct TValueCards {
  int AAgendados = 0;
  int AProcessando = 0;
  int AVerificar = 0;
  int AConcluido = 0;
  bool operator==(const TValueCards&) const = default;
};

class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void AtualizarCards(const TValueCards& valores) = 0;
};

class ISubject {
 public:
  virtual ~ISubject() = default;
  virtual void AdicionarObserver(std::shared_ptr<IObserver> observer) = 0;
  virtual void RemoverObserver(const std::shared_ptr<IObserver>& observer) = 0;
  virtual void Executar() = 0;
  virtual void NotificarObservers() = 0;
};

class TnRuvControllerCards : public ISubject {
 public:
  // The list's totals statement; another one (a screen's filtered list, a
  // test's) may be given.
  TnRuvControllerCards();
  void SetSqlTotais(std::string sqlTotais) { sqlTotais_ = std::move(sqlTotais); }
  void AdicionarObserver(std::shared_ptr<IObserver> observer) override;
  void RemoverObserver(const std::shared_ptr<IObserver>& observer) override;
  void Executar() override;
  void NotificarObservers() override;
  const TValueCards& ValueCards() const { return FValueCards; }

 private:
  std::vector<std::shared_ptr<IObserver>> FObserver;
  TValueCards FValueCards;
  std::unique_ptr<fw::TnClientDataSet> FDadosQtdCards;
  std::string sqlTotais_;
};

}  // namespace corvane
