#include "nExportacaoGrade_U.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "platform/framework/archives/nArquivoTemporario_U.h"

namespace host {

namespace {

void CampoCSV(std::ostream& saida, const std::string& texto) {
  if (texto.find_first_of(";\"\r\n") == std::string::npos) {
    saida << texto;
    return;
  }
  saida << '"';
  for (char c : texto) saida << (c == '"' ? "\"\"" : std::string(1, c));
  saida << '"';
}

void LinhaCSV(std::ostream& saida, const std::vector<std::string>& campos) {
  for (std::size_t i = 0; i < campos.size(); ++i) {
    if (i) saida << ';';
    CampoCSV(saida, campos[i]);
  }
  saida << "\r\n";
}

// "#,##0.00": grouped, with the column's decimals (the reader shows them in its own locale).
std::string FormatoNumero(int escala) {
  return escala > 0 ? "#,##0." + std::string(static_cast<std::size_t>(escala), '0') : "#,##0";
}

}  // namespace

void ExportarCSV(std::ostream& saida, const std::vector<TnColunaExportada>& colunas,
                 const TnProximaLinhaExportada& proxima) {
  saida << "\xEF\xBB\xBF";
  std::vector<std::string> campos;
  for (const TnColunaExportada& c : colunas) campos.push_back(c.titulo);
  LinhaCSV(saida, campos);
  std::vector<TnCelulaExportada> celulas;
  while (proxima(celulas)) {
    campos.clear();
    for (const TnCelulaExportada& c : celulas) campos.push_back(c.texto);
    LinhaCSV(saida, campos);
  }
}

std::string ExportarXLSX(const std::vector<TnColunaExportada>& colunas, const TnProximaLinhaExportada& proxima,
                         const std::string& nomePlanilha) {
  const fw::TnArquivoTemporario arquivo("grade", ".xlsx");
  lxw_workbook_options opcoes{};
  opcoes.constant_memory = LXW_TRUE;  // rows go to disk as they are written
  lxw_workbook* livro = workbook_new_opt(arquivo.Caminho().c_str(), &opcoes);
  if (!livro) throw std::runtime_error("Não foi possível criar a planilha");
  lxw_worksheet* planilha = workbook_add_worksheet(livro, nomePlanilha.substr(0, 31).c_str());
  if (!planilha) planilha = workbook_add_worksheet(livro, nullptr);  // a name the writer refuses
  lxw_format* negrito = workbook_add_format(livro);
  format_set_bold(negrito);
  std::vector<lxw_format*> formatos;
  for (std::size_t c = 0; c < colunas.size(); ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    worksheet_write_string(planilha, 0, col, colunas[c].titulo.c_str(), negrito);
    lxw_format* f = nullptr;
    if (colunas[c].numerica) {
      f = workbook_add_format(livro);
      format_set_num_format(f, FormatoNumero(colunas[c].escala).c_str());
    }
    formatos.push_back(f);
  }
  std::vector<TnCelulaExportada> celulas;
  lxw_row_t linha = 0;
  while (proxima(celulas)) {
    ++linha;
    for (std::size_t c = 0; c < celulas.size() && c < colunas.size(); ++c) {
      const auto col = static_cast<lxw_col_t>(c);
      if (colunas[c].numerica && celulas[c].numero)
        worksheet_write_number(planilha, linha, col, *celulas[c].numero, formatos[c]);
      else if (!celulas[c].texto.empty())
        worksheet_write_string(planilha, linha, col, celulas[c].texto.c_str(), nullptr);
    }
  }
  if (workbook_close(livro) != LXW_NO_ERROR) throw std::runtime_error("Não foi possível gravar a planilha");
  return arquivo.Ler();
}

}  // namespace host
