#pragma once
// A report's template over named datasets. A record holds fields (names to
// their printed text, already in the pt-BR form the dataset gave them) and
// named datasets (lists of records); a template is HTML with marks:
//   {{NOME}}            the field, HTML-escaped (found in the record, then in
//                       the enclosing ones)
//   {{#NOME}}...{{/NOME}}  once per row of the dataset NOME; over a field,
//                       once when it is filled (not empty and not "0")
//   {{^NOME}}...{{/NOME}}  once when the dataset is empty or the field unfilled
// A name the template gives and no record holds prints nothing. A template
// whose marks do not close throws std::invalid_argument naming the mark.
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace report {

struct TnRegistroRelatorio {
  std::map<std::string, std::string, std::less<>> campos;
  std::map<std::string, std::vector<TnRegistroRelatorio>, std::less<>> conjuntos;

  // The field's text; empty when absent.
  const std::string& Campo(std::string_view nome) const;
  TnRegistroRelatorio& Com(std::string nome, std::string texto) {
    campos[std::move(nome)] = std::move(texto);
    return *this;
  }
};

// The text made safe inside HTML text and attribute values.
std::string EscaparHTML(std::string_view texto);

class TnModeloRelatorio {
 public:
  explicit TnModeloRelatorio(std::string_view texto);
  ~TnModeloRelatorio();
  TnModeloRelatorio(TnModeloRelatorio&&) noexcept;
  TnModeloRelatorio& operator=(TnModeloRelatorio&&) noexcept;

  void Escrever(const TnRegistroRelatorio& registro, std::ostream& saida) const;
  std::string Texto(const TnRegistroRelatorio& registro) const;

  struct TnNo;

 private:
  std::vector<TnNo> nos_;
};

}  // namespace report
