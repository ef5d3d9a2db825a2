#include "nPastaTrabalhoXlsx_U.h"

#include <xlsxwriter.h>

#include <stdexcept>

#include "platform/framework/archives/nArquivoTemporario_U.h"

namespace report {

std::string ExportarPastaXlsx(const TnPastaTrabalho& pasta) {
  const fw::TnArquivoTemporario arquivo("pasta", ".xlsx");
  lxw_workbook* livro = workbook_new(arquivo.Caminho().c_str());
  if (!livro) throw std::runtime_error("Não foi possível criar a planilha");
  for (const TnPagina& p : pasta.Paginas()) {
    lxw_worksheet* folha = workbook_add_worksheet(livro, p.Nome().substr(0, 31).c_str());
    if (!folha) folha = workbook_add_worksheet(livro, nullptr);  // a name the writer refuses
    for (const auto& [linha, altura] : p.Alturas()) worksheet_set_row(folha, static_cast<lxw_row_t>(linha), altura, nullptr);
    // Widths are kept in pixels; the writer takes characters (about 7 pixels each).
    for (const auto& [coluna, largura] : p.Larguras())
      worksheet_set_column(folha, static_cast<lxw_col_t>(coluna), static_cast<lxw_col_t>(coluna), largura / 7.0, nullptr);
    for (const auto& [pos, celula] : p.Celulas()) {
      const auto l = static_cast<lxw_row_t>(pos.first);
      const auto c = static_cast<lxw_col_t>(pos.second);
      const TnValorCelula& v = celula.valor;
      if (v.tipo == TnTipoValorCelula::Numero)
        worksheet_write_number(folha, l, c, v.numero, nullptr);
      else if (v.tipo == TnTipoValorCelula::Logico)
        worksheet_write_boolean(folha, l, c, v.logico, nullptr);
      else if (!v.Exibir().empty())
        worksheet_write_string(folha, l, c, v.Exibir().c_str(), nullptr);
    }
  }
  if (workbook_close(livro) != LXW_NO_ERROR) throw std::runtime_error("Não foi possível gravar a planilha");
  return arquivo.Ler();
}

}  // namespace report
