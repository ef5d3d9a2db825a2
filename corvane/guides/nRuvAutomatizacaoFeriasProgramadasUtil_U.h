#pragma once
// The saved parameters of the graphic vacation receipt that a
// scheduled-vacation automation setting keeps (ARQUIVOPARAMETROS: a section
// line and one "name=value" line each, corvane/thirdparties/automation/
// nParametrosReciboFeriasProg_U.h): loaded from the text, read and set by
// name, and handed to the report as its parameter list.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TnParametrosSalvosRelatorio {
 public:
  explicit TnParametrosSalvosRelatorio(std::string_view texto);

  // The value of the name (any case); empty when the text has none.
  std::string Valor(std::string_view nome) const;
  // The name takes the value; a name the text lacks is added at its end.
  void DefinirValor(std::string_view nome, std::string valor);
  // Name, value, name, value... in the text's order.
  const std::vector<std::string>& Lista() const { return lista_; }

 private:
  std::vector<std::string> lista_;
};

class TnRuvAutomatizacaoFeriasProgramadasUtil {
 public:
  static std::shared_ptr<TnRuvAutomatizacaoFeriasProgramadasUtil> New();
  std::shared_ptr<TnParametrosSalvosRelatorio> CarregarParametros(std::string_view texto) const;
};

}  // namespace corvane
